#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/class_desc.h"

namespace standin {

using ClassList = std::vector<ClassDesc2*>;

// The first class of a family, or null.
ClassDesc2* FindClass(const ClassList& classes, SClass_ID family);

// A module loaded with dlopen and known by its exports alone. It must outlive every object of its classes.
class Plugin {
public:
    explicit Plugin(const std::filesystem::path& file);
    ~Plugin();
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    // Why the file is no usable module; empty when it is one.
    const std::string& Error() const { return error; }
    ULONG Version() const { return version; }
    const std::string& Description() const { return description; }
    const ClassList& Classes() const { return classes; }

private:
    void* library;
    std::string error;
    ULONG version = 0;
    std::string description;
    ClassList classes;
};

}  // namespace standin
