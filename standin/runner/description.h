#pragma once

#include <filesystem>
#include <vector>

#include "host/driver/plugin.h"
#include "host/driver/scene.h"
#include "runner/fault.h"

namespace standin {

// Fills an empty scene with the nodes of a JSON description. Its terrains are set up, but not yet generated. The
// inputs gain the description and each file that it names.
Fault ReadDescription(const std::filesystem::path& file, const ClassList& classes, Scene& scene,
                      std::vector<std::filesystem::path>& inputs);

}  // namespace standin
