#pragma once

#include <filesystem>
#include <string>

#include "runner/fault.h"

namespace standin {

struct Options {
    std::filesystem::path scene;
    std::filesystem::path out = "out";
    std::filesystem::path module;
    int channel = 1;
    bool noPictures = false;
};

// Loads the module, runs the scene and writes the results, all of them or none. The report gets a line for each mesh.
Fault Run(const Options& options, std::string& report);

}  // namespace standin
