// For the tests that link the module's code.
#pragma once

#include <gtest/gtest.h>

#include "common/terrain_params.h"
#include "host/driver/application.h"
#include "support/scenery.h"
#include "terrain/land_object.h"

// A running host whose scene holds one terrain, coarse enough to generate quickly.
struct TerrainScene {
    standin::Application app;
    LandObject* land = new LandObject;
    standin::Node* node = app.scene.AddNode("land", land);
    IParamBlock2* pblock = land->GetParamBlock(0);

    TerrainScene() { pblock->SetValue(kIterations, 0, 6); }

    // Puts a node into a table's first empty slot, and answers the slot.
    int Pick(ParamID table, INode* picked) {
        int slot = 0;
        while (pblock->GetINode(table, 0, slot)) ++slot;
        pblock->SetValue(table, 0, picked, slot);
        return slot;
    }

    int PickShape(ParamID table, std::vector<PolyLine> lines) {
        return Pick(table, AddShape(app.scene, "shape", std::move(lines)));
    }
};

class TerrainTest : public testing::Test, public TerrainScene {};
