#pragma once

#include <filesystem>

#include "host/driver/plugin.h"
#include "host/driver/scene.h"
#include "runner/fault.h"

namespace standin {

// Fills an empty scene with the nodes of a JSON description. Its terrains are set up, but not yet generated.
Fault ReadDescription(const std::filesystem::path& file, const ClassList& classes, Scene& scene);

}  // namespace standin
