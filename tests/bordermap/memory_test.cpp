/*
 * Makes allocations fail while the map works, and checks that the call falls back on a default
 * result and that the next one succeeds.
 */
#include "host/driver/texture_maker.h"
#include "support/border_fixture.h"
#include "support/failing_new.h"
#include "terrain/land_object.h"

namespace {

using namespace standin;

using BorderMemory = BorderTest;

TEST_F(BorderMemory, EdgesThatCouldNotBeCollectedAreTriedAgain) {
    auto* land = new LandObject;
    BOOL needDelete = FALSE;
    *land->GetRenderMesh(0, nullptr, nullptr, needDelete) = EvaluatedMesh(node);
    SampleContext sc(app.scene.AddNode("land", land), 0);
    const auto shade = [&] { return map->EvalColor(sc.At({2.5f, 50, 0})); };
    // After one sample the context has all the memory that it needs.
    AColor color = shade();
    FailAllocations(
        [&] {
            // Validity drops the edges kept for the node, so the sample after it has to collect
            // them again.
            map->Validity(0);
            color = shade();
        },
        [&] {
            EXPECT_EQ(color, GradientEdgeDefaultColor);
            EXPECT_EQ(shade(), Grey(0.25f));
        });
    EXPECT_EQ(color, Grey(0.25f));
}

TEST_F(BorderMemory, ThereIsNoViewportTextureWithoutItsRow) {
    TextureMaker maker(4);
    allocationsUntilFailure = 1;
    EXPECT_EQ(map->GetActiveTexHandle(0, maker), 0u);
    EXPECT_NE(map->GetActiveTexHandle(0, maker), 0u);
    // The maker ends with this test but the map belongs to the fixture, so the handle is given
    // back first.
    map->DiscardTexHandle();
}

}  // namespace
