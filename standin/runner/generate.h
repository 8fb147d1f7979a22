#pragma once

#include "host/driver/application.h"
#include "runner/fault.h"

namespace standin {

// Opens the rollouts of each terrain and presses "Generate Surface", after doing so for the terrains that it rests on.
// It stops at the first refusal, and also, without a fault, when the user cancels.
Fault GenerateTerrains(Application& app);

}  // namespace standin
