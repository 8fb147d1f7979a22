/*
 * Opens a plug-in library, looks up its four exports by name and gathers its version, description
 * and public classes, a list that FindClass searches by family. The constructor reports a failed
 * open or a missing export through the error string and returns early, so that the version,
 * description and classes keep their defaults.
 */
#include "host/driver/plugin.h"

#include <algorithm>

#include <dlfcn.h>

namespace standin {
namespace {

template <typename Function>
Function* Export(void* library, const char* name) {
    return reinterpret_cast<Function*>(dlsym(library, name));
}

}  // namespace

ClassDesc2* FindClass(const ClassList& classes, SClass_ID family) {
    const auto desc =
        std::find_if(classes.begin(), classes.end(), [&](auto* d) { return d->SuperClassID() == family; });
    return desc != classes.end() ? *desc : nullptr;
}

// A name without a folder would send dlopen searching the system's libraries.
Plugin::Plugin(const std::filesystem::path& file) : library(dlopen(("." / file).c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!library) {
        error = dlerror();
        return;
    }
    auto* getVersion = Export<decltype(LibVersion)>(library, "LibVersion");
    auto* getDescription = Export<decltype(LibDescription)>(library, "LibDescription");
    auto* getClassCount = Export<decltype(LibNumberClasses)>(library, "LibNumberClasses");
    auto* getClass = Export<decltype(LibClassDesc)>(library, "LibClassDesc");
    if (!getVersion || !getDescription || !getClassCount || !getClass) {
        error = "the library does not have a plug-in's exports";
        return;
    }
    version = getVersion();
    if (const char* text = getDescription()) description = text;
    // The list borrows these pointers from the library and does not delete them. Null entries and
    // classes that are not public are left out.
    for (int i = 0; i < getClassCount(); ++i) {
        if (ClassDesc2* desc = getClass(i); desc && desc->IsPublic()) classes.push_back(desc);
    }
}

Plugin::~Plugin() {
    // A library that opened but lacked an export still has its handle, and is closed here too.
    if (library) dlclose(library);
}

}  // namespace standin
