// For the tests that load a module file, and know it only as a host would.
#pragma once

#include <string_view>

#include "host/driver/application.h"
#include "host/driver/plugin.h"
#include "host/param_block.h"

struct LoadedModule {
    explicit LoadedModule(const char* file = MODULE_13000) : plugin(file) {}

    ClassDesc2& Class(SClass_ID family) const { return *standin::FindClass(plugin.Classes(), family); }

    standin::Plugin plugin;
    standin::Application app;
};

inline ParamID ParamNamed(IParamBlock2* pblock, std::string_view name) {
    return pblock->GetDesc()->FindParam(name)->id;
}
