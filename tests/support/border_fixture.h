// For the tests that link the border map's code.
#pragma once

#include <gtest/gtest.h>

#include "bordermap/gradient_edge.h"
#include "host/driver/application.h"
#include "host/driver/sample_context.h"
#include "support/plain_map.h"
#include "support/scenery.h"

// A running host whose scene holds a square from (0, 0) to (100, 100), with a border map that ends 10 from its sides.
struct BorderScene {
    standin::Application app;
    standin::Node* node = AddMesh(app.scene, "square", Quad({0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}));
    GradientEdge* map = new GradientEdge;
    IParamBlock2* pblock = map->GetParamBlock(0);

    BorderScene() {
        node->SetMap(map);
        Set(kBorderDistance, 10.0f);
    }

    // Sets a parameter, and prepares the map for shading as a renderer would.
    template <typename Value>
    void Set(BorderParam id, Value value) {
        pblock->SetValue(id, 0, value);
        map->Validity(0);
    }

    // The colour that far inside the middle of the west side.
    AColor ColorInside(float distance) {
        standin::SampleContext sc(node, 0);
        return map->EvalColor(sc.At({distance, 50, 0}));
    }
};

class BorderTest : public testing::Test, public BorderScene {};
