#include "generation/platform_builder.h"

#include "common/geometry.h"
#include "support/terrain_fixture.h"

namespace {

constexpr int kSize = 65;
constexpr MaterialId kGround = 1;

// Its IDs are firstId for itself, and the next two for its cut and its fill.
Platform Pad(Point2 low, Point2 high, float z, MaterialId firstId = 2, float slopeUp = 45, float slopeDown = 45) {
    const Point3 a{low.x, low.y, z};
    const Point3 c{high.x, high.y, z};
    const auto id = [&](int offset) { return static_cast<MaterialId>(firstId + offset); };
    return {"pad", {{a, {c.x, a.y, z}, c}, {a, c, {a.x, c.y, z}}}, slopeUp, slopeDown, id(0), id(1), id(2)};
}

// Level ground at height 0, with a node at every whole coordinate from 0 to 64.
class PlatformTest : public testing::Test {
protected:
    void Apply(const std::vector<Platform>& platforms) {
        grid = {{0, 0}, 1, {kSize, kSize}, {kSize, kSize, kGround}};
        ApplyPlatforms(platforms, grid);
    }

    void ExpectNode(int x, int y, float height, MaterialId id) {
        EXPECT_NEAR(grid.heights[y][x], height, 0.01) << x << ", " << y;
        EXPECT_EQ(grid.materialIds[y][x], id) << x << ", " << y;
    }

    standin::Application app;
    HeightGrid grid;
};

// The height of the highest cone that falls from a point on the outline of a face.
float HighestCone(const std::array<Point3, 3>& face, Point2 p, float drop) {
    constexpr int kSteps = 200;
    float highest = -Box3::kFar;
    for (int side = 0; side < 3; ++side) {
        for (int i = 0; i < kSteps; ++i) {
            const Point3 tip = face[side] + (face[(side + 1) % 3] - face[side]) * (static_cast<float>(i) / kSteps);
            highest = std::max(highest, tip.z - drop * Length(p - MakePoint2(tip)));
        }
    }
    return highest;
}

TEST(CollectPlatforms, GivesEachTheValuesOfItsOwnSlot) {
    constexpr int kSlot = 2;
    TerrainScene scene;
    standin::Node* pad = AddMesh(scene.app.scene, "pad", Quad({0, 0}, {1, 0}, {1, 1}, {0, 1}));
    for (const int slot : {0, kSlot}) scene.pblock->SetValue(kPlatformNode, 0, pad, slot);
    for (const auto& [table, value] :
         {std::pair{kSlopeUp, 20}, {kSlopeDown, 70}, {kPlatformId, 11}, {kSlopeUpId, 12}, {kSlopeDownId, 13}}) {
        scene.pblock->SetValue(table, 0, value, kSlot);
    }

    const std::vector<Platform> platforms = CollectPlatforms(scene.pblock);
    ASSERT_EQ(platforms.size(), 2);
    const Platform& last = platforms.back();
    EXPECT_EQ(std::tuple(last.slopeUp, last.slopeDown, last.platformId, last.slopeUpId, last.slopeDownId),
              std::tuple(20, 70, 11, 12, 13));
}

TEST_F(PlatformTest, SlopesAreConesAroundTheOutline) {
    const std::array<Point3, 3> faces[] = {
        {{{25.3f, 24.1f, 8}, {40.2f, 28.7f, 10}, {30.6f, 41.4f, 6}}},     // A gentle ramp.
        {{{30.3f, 30.1f, 2}, {36.2f, 31.7f, 14}, {31.6f, 37.4f, 3}}},     // Steeper than its slopes.
        {{{20.5f, 30.5f, 5}, {44.5f, 30.5f, 9}, {44.5f, 30.5f, 2}}},      // A wall, with an upright edge.
        {{{55.3f, 50.1f, 10}, {64.9f, 52.7f, 10}, {58.6f, 64.4f, 10}}}};  // Over the border.
    for (const auto& face : faces) {
        // Below the ground, the same face gives the mirror image as a cut.
        for (const float sign : {1.0f, -1.0f}) {
            Platform platform = Pad({}, {}, 0, 2, sign > 0 ? 80 : 30, sign > 0 ? 30 : 80);
            platform.faces = {face};
            for (Point3& corner : platform.faces[0]) corner.z *= sign;
            Apply({platform});

            const std::array outline{MakePoint2(face[0]), MakePoint2(face[1]), MakePoint2(face[2])};
            for (int y = 0; y < kSize - 1; ++y) {
                for (int x = 0; x < kSize - 1; ++x) {
                    const Point2 p{static_cast<float>(x), static_cast<float>(y)};
                    if (PointInPolygon2D(p, outline)) continue;
                    const float cone = HighestCone(face, p, std::tan(PI / 6));
                    const float height = grid.heights[y][x] * sign;
                    // Beside a face that is steeper than the slopes, the fill wins over the cut.
                    if (sign < 0 && grid.materialIds[y][x] == platform.slopeDownId) continue;
                    ASSERT_NEAR(height, std::max(cone, 0.0f), 0.06) << face[0].x << ": " << x << ", " << y;
                    const MaterialId slopeId = sign > 0 ? platform.slopeDownId : platform.slopeUpId;
                    ASSERT_EQ(grid.materialIds[y][x], height > 0 ? slopeId : kGround);
                }
            }
        }
    }
}

TEST_F(PlatformTest, OnATieTheFirstPlatformKeepsTheGround) {
    Apply({Pad({20, 20}, {40, 40}, 5, 2), Pad({20, 20}, {40, 40}, 5, 5)});
    ExpectNode(35, 25, 5, 2);
    ExpectNode(42, 30, 3, 4);
}

TEST_F(PlatformTest, TheGroundEndsOnTheHighestFaceOfASolid) {
    Platform solid = Pad({20, 20}, {40, 40}, -6);
    for (const auto& face : Pad({20, 20}, {40, 40}, -2).faces) solid.faces.push_back(face);
    Apply({solid});
    ExpectNode(35, 25, -2, 2);
}

// Far below the original ground, where the fill would have had nothing to do but for the other platform's cut.
TEST_F(PlatformTest, AFillReachesIntoAnotherPlatformsCut) {
    Apply({Pad({2, 20}, {10, 40}, 1, 2), Pad({30, 20}, {60, 40}, -30, 5)});
    ExpectNode(35, 30, -24, 4);
    ExpectNode(50, 25, -30, 5);
    ExpectNode(50, 45, -25, 6);
}

TEST_F(PlatformTest, CopesWithPlatformsFarLargerThanTheGridOrOutsideIt) {
    Platform empty = Pad({}, {}, 0);
    empty.faces.clear();
    Apply({Pad({1e11f, -1e12f}, {1e12f, -1e11f}, 9), Pad({-30, 0}, {-5, 64}, 9), empty});
    ExpectNode(0, 30, 0, kGround);

    Apply({Pad({-1e12f, -2e11f}, {3e11f, 1e12f}, 7)});
    ExpectNode(0, 0, 7, 2);
    ExpectNode(63, 40, 7, 2);
}

}  // namespace
