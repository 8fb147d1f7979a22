// Private to the stand-in: what an HINSTANCE stands for.
#pragma once

#include "windows/resources.h"

struct InstanceHandle {
    const ModuleResources* resources;
};

namespace windows {

// Forgets the window classes of a module that is being unloaded.
void UnregisterClasses(HINSTANCE instance);

}  // namespace windows
