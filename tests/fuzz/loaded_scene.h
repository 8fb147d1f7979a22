// A scene of the loaded module's objects, as the fuzzers build, save and load it.
#pragma once

#include <string>

#include "host/driver/chunk_stream.h"
#include "host/driver/scene_file.h"
#include "support/loaded_module.h"

template <typename Value>
void Set(IParamBlock2* pblock, std::string_view name, Value value, int slot = 0) {
    pblock->SetValue(ParamNamed(pblock, name), 0, value, slot);
}

struct LoadedScene : LoadedModule {
    // Keeps the module in memory from one case to the next, which is quicker.
    LoadedScene() { static const standin::Plugin resident(MODULE_13000); }

    standin::Node* AddTerrain() {
        return app.scene.AddNode("land", static_cast<Object*>(Class(GEOMOBJECT_CLASS_ID).Create(FALSE)));
    }

    void Drape(standin::Node* node, standin::Node* terrain) {
        auto* modifier = static_cast<Modifier*>(Class(WSM_CLASS_ID).Create(FALSE));
        node->AddModifier(modifier);
        Set(modifier->GetParamBlock(0), "Land_Object", terrain);
    }

    // Empty after a failure, which no load accepts.
    std::string Save() {
        standin::ChunkWriter writer;
        return standin::SaveScene(app.scene, &writer) == IO_OK ? writer.Bytes() : "";
    }

    bool Load(const std::string& bytes) {
        standin::ChunkReader reader(bytes);
        return standin::LoadScene(app.scene, plugin.Classes(), &reader) == IO_OK;
    }
};
