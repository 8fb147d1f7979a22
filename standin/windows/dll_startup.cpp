// A module's start-up code. Static objects are constructed in the order of linking, so this file is linked last.

#include "windows/instance.h"
#include "windows/kernel.h"

namespace {

class Startup {
public:
    Startup() { DllMain(&instance, DLL_PROCESS_ATTACH, nullptr); }
    ~Startup() {
        DllMain(&instance, DLL_PROCESS_DETACH, nullptr);
        windows::UnregisterClasses(&instance);
    }

private:
    InstanceHandle instance{&kModuleResources};
};

Startup startup;

}  // namespace
