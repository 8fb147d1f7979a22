// Private to the stand-in: what an HINSTANCE stands for.
#pragma once

#include "windows/resources.h"

struct InstanceHandle {
    const ModuleResources* resources;
};
