#include "generation/surface_builder.h"

#include <fstream>

#include "support/terrain_fixture.h"

namespace {

class SurfaceBuilderTest : public TerrainTest {
protected:
    SurfaceBuilder builder;
};

// The expected values come from a separate, plain implementation.
TEST_F(SurfaceBuilderTest, AgreesWithTheReferenceForAHillWithAPlatform) {
    PickShape(kSplineNode, HillContours());
    Pick(kPlatformNode, AddMesh(app.scene, "pad", Quad({21, -19, 28}, {63, -17, 27}, {62, 22, 27.5}, {20, 20, 28.5})));
    pblock->SetValue(kIterations, 0, 8);
    ASSERT_TRUE(builder.Build(pblock));

    std::ifstream expected(GENERATION_DATA "/hill.expected.txt");
    int rows = 0;
    Point2 p;
    float height = 0;
    for (int id = 0; expected >> p.x >> p.y >> height >> id; ++rows) {
        EXPECT_NEAR(builder.HeightAt(p), height, 0.002) << p.x << ", " << p.y;
        EXPECT_EQ(builder.grid.MaterialIdAt(p), id) << p.x << ", " << p.y;
    }
    EXPECT_EQ(rows, 169);
    EXPECT_NEAR(builder.triangles.size(), 1031, 30);
}

}  // namespace
