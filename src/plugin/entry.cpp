// The module's entry point, and the exports through which the host finds its classes.

#include <iterator>

#include "bordermap/gradient_edge.h"
#include "bordermap/ui/ramp_control.h"
#include "common/module.h"
#include "terrain/brontel.h"
#include "terrain/land_object.h"
#include "terrain/ui/lists.h"
#include "windows/kernel.h"

namespace {

// In the order of their index.
constexpr ClassDesc2* (*kClasses[])() = {GetBrontelDesc, GetLandObjectDesc, GetGradientEdgeDesc};

}  // namespace

BOOL DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    hInstance = instance;
    DisableThreadLibraryCalls(instance);
    RegisterSplinesListBoxView();
    RegisterPlatformListBoxView();
    RegisterInsertListBoxView();
    RegisterUVWMapListBoxView();
    RegisterGradientRampClass();
    return TRUE;
}

const char* LibDescription() { return GetString(kStringLibDescription); }

int LibNumberClasses() { return std::size(kClasses); }

ClassDesc2* LibClassDesc(int index) { return index >= 0 && index < LibNumberClasses() ? kClasses[index]() : nullptr; }
