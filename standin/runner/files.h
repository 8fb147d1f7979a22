#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runner/fault.h"

namespace standin {

struct OutputFile {
    std::string name;
    std::string bytes;
};

Fault ReadFile(const std::filesystem::path& path, std::string& bytes);

// Makes the folder if need be. After a failure, the files that it held are as they were.
Fault WriteAllOrNone(const std::filesystem::path& folder, const std::vector<OutputFile>& files);

}  // namespace standin
