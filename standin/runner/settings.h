// The values of a description, checked and put to use.
#pragma once

#include <nlohmann/json.hpp>

#include "host/driver/scene.h"
#include "host/param_block.h"
#include "runner/fault.h"

namespace standin {

using Json = nlohmann::json;

// From the "scale", "rotation" and "position" of a node's entry, in that order. Each may be absent.
Fault ReadTransform(const Json& entry, Matrix3& transform);

// The keys of `settings` are the parameters' internal names. A list fills a table from slot 0, and a node is given by
// its name or as null. A value is refused, not limited, when it lies outside its parameter's range.
Fault SetParameters(const Json& settings, const Scene& scene, IParamBlock2* pblock);

}  // namespace standin
