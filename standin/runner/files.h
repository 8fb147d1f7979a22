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

// A fault when a file of one of these names in the folder is one of the inputs, under whatever path or link.
Fault CheckInputsSpared(const std::filesystem::path& folder, const std::vector<std::string>& names,
                        const std::vector<std::filesystem::path>& inputs);

// Makes the folder if need be. After a failure, thrown or answered, the files that it held are as they were. Signals
// wait until it is done, so no other thread may be running.
Fault WriteAllOrNone(const std::filesystem::path& folder, const std::vector<OutputFile>& files);

}  // namespace standin
