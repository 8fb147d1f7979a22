/*
 * Runs the surface builder on small scenes and checks heights, material ids, meshes, refusals,
 * progress and cancelling. A test picks splines and platforms into a scene, sets the parameter
 * block and calls Build; the results are then read from the builder itself or from the mesh that
 * BuildMesh fills. The awkward and the random terrains share one checking routine, with a new
 * scene and builder for each, while the fixture's tests keep one builder, which the memory test
 * uses for several builds.
 */
#include "generation/surface_builder.h"

#include <fstream>
#include <limits>
#include <map>
#include <random>

#include "common/geometry.h"
#include "generation/refusals.h"
#include "support/mesh_checker.h"
#include "support/terrain_fixture.h"

namespace {

using Lines = std::vector<PolyLine>;

// Scales about the origin first and then shifts, so the offset is not scaled: x = 10 with scale
// 0.2 and offset 5e6 becomes 5000002.
Lines Moved(Lines lines, float scale, Point3 offset) {
    for (PolyLine& line : lines) {
        for (PolyPt& point : line.pts) point.p = point.p * scale + offset;
    }
    return lines;
}

// The corners run counter-clockwise seen from above while low is below high on both axes. The
// random test passes corners in any order, so a slab may be wound the other way or have no area.
Mesh Slab(Point2 low, Point2 high, float z) {
    return Quad({low.x, low.y, z}, {high.x, low.y, z}, {high.x, high.y, z}, {low.x, high.y, z});
}

bool Covers(const Mesh& mesh, Point2 p) {
    return std::any_of(mesh.faces.begin(), mesh.faces.end(), [&](const Face& face) {
        const auto corner = [&](int i) { return MakePoint2(mesh.verts[face.v[i]]); };
        return PointInPolygon2D(p, std::array{corner(0), corner(1), corner(2)});
    });
}

// Builds a terrain, and checks its mesh at the corners and along the sides of the splines' box.
testing::AssertionResult BuildsSoundly(const Lines& splines, const std::vector<Mesh>& platforms, int level) {
    TerrainScene scene;
    scene.PickShape(kSplineNode, splines);
    for (const Mesh& platform : platforms) scene.Pick(kPlatformNode, AddMesh(scene.app.scene, "pad", platform));
    scene.pblock->SetValue(kIterations, 0, level);
    SurfaceBuilder builder;
    if (!builder.Build(scene.pblock)) return testing::AssertionFailure() << builder.Refusal();

    Mesh mesh;
    builder.BuildMesh(mesh, {});
    FBox2 box;
    for (const PolyLine& line : splines) {
        for (const PolyPt& point : line.pts) box += MakePoint2(point.p);
    }
    const Point2 middle = (box.pmin + box.pmax) * 0.5f;
    // Three values on each axis give nine points, the box's middle included. For the single
    // segment from (0, 0) to (10, 0) the y values coincide and three distinct points remain.
    for (const float x : {box.pmin.x, middle.x, box.pmax.x}) {
        for (const float y : {box.pmin.y, middle.y, box.pmax.y}) {
            if (!Covers(mesh, {x, y})) return testing::AssertionFailure() << "no face at " << x << ", " << y;
        }
    }
    return IsSoundMesh(mesh);
}

class SurfaceBuilderTest : public TerrainTest {
protected:
    void PickHillWithPlatform(int level) {
        PickShape(kSplineNode, HillContours());
        const Mesh pad = Quad({21, -19, 28}, {63, -17, 27}, {62, 22, 27.5}, {20, 20, 28.5});
        Pick(kPlatformNode, AddMesh(app.scene, "pad", pad));
        pblock->SetValue(kIterations, 0, level);
    }

    SurfaceBuilder builder;
};

// The expected values come from a separate, plain implementation.
TEST_F(SurfaceBuilderTest, AgreesWithTheReferenceForAHillWithAPlatform) {
    PickHillWithPlatform(8);
    ASSERT_TRUE(builder.Build(pblock));

    std::ifstream expected(GENERATION_DATA "/hill.expected.txt");
    int rows = 0;
    Point2 p;
    float height = 0;
    for (int id = 0; expected >> p.x >> p.y >> height >> id; ++rows) {
        EXPECT_NEAR(builder.HeightAt(p), height, 0.002) << p.x << ", " << p.y;
        EXPECT_EQ(builder.grid.MaterialIdAt(p), id) << p.x << ", " << p.y;
    }
    // Reading stops at the first row that fails to parse, so this count is what catches a missing
    // or shortened data file, which would otherwise pass with few or no comparisons.
    EXPECT_EQ(rows, 169);
    EXPECT_NEAR(builder.triangles.size(), 1031, 30);
}

TEST_F(SurfaceBuilderTest, TrianglesTakeTheIdOfTheGroundOrOfTwoNeighbours) {
    PickHillWithPlatform(7);
    pblock->SetValue(kSplineId, 0, 256);
    ASSERT_TRUE(builder.Build(pblock));

    std::map<int, int> counts;
    std::size_t astray = 0;
    for (const auto& [corners, id] : builder.triangles) {
        ++counts[id];
        Point2 sum;
        for (const int v : corners) sum = sum + builder.vertices[v].position;
        // Adds one when the grid's id at the triangle's centroid differs from the triangle's own.
        astray += builder.grid.MaterialIdAt(sum / 3) != id;
    }
    // Has to come before the lookups below, because operator[] adds an entry for an id that is
    // missing.
    EXPECT_EQ(counts.size(), 4);
    EXPECT_GT(counts[256], counts[2]);
    EXPECT_LT(astray, builder.triangles.size() / 5);
}

TEST(SurfaceBuilder, MeshesAwkwardTerrains) {
    const Lines square{Oblong({-100, -100}, {100, 100})};
    // Coordinates near 5.4e6 leave a float steps of 0.5, so the national grid cases strain
    // precision as well as shape. The hill at scale 0.2 about 5e6 must still build, while at 0.02
    // the refusal test expects kBadCoordinates.
    const struct {
        const char* name;
        Lines splines;
        std::vector<Mesh> platforms;
        int level;
    } cases[] = {
        {"a single level", HillContours(), {}, 1},
        {"a single segment", {OpenLine({{0, 0, 0}, {10, 0, 3}})}, {}, 5},
        {"too short for a sample", {OpenLine({{0, 0, 1}, {0.01f, 0, 1}}), ClosedLine({{90, 90, 1}})}, {}, 3},
        {"a straight dam through the centre", square, {Slab({-150, -1}, {150, 2}, 30)}, 8},
        {"a hill on a national grid", Moved(HillContours(), 1, {5e5f, 5.4e6f, 0}), {}, 8},
        {"a platform there", Moved(square, 1, {5e5f, 5.4e6f, 0}), {Slab({5e5f, 5.4e6f}, {500040, 5400030}, 20)}, 9},
        {"barely fine enough", Moved(HillContours(), 0.2f, {5e6f, 5e6f, 0}), {}, 7},
        {"tiny", Moved(HillContours(), 1e-10f, {}), {}, 6},
        {"huge", Moved(HillContours(), 1e9f, {}), {}, 6},
    };
    for (const auto& row : cases) EXPECT_TRUE(BuildsSoundly(row.splines, row.platforms, row.level)) << row.name;
}

// Seed 28 takes the mesher a second attempt.
TEST(SurfaceBuilder, MeshesRandomTerrains) {
    for (unsigned seed = 0; seed < 150; ++seed) {
        std::mt19937 random(seed);
        // Gives 0, 10 and so on up to 80, so points can coincide with each other or with the
        // square's border, and a line may have no length.
        const auto lattice = [&] { return static_cast<float>(random() % 9) * 10; };
        Lines splines{Oblong({0, 0}, {80, 80})};
        for (unsigned i = random() % 4; i > 0; --i) {
            splines.push_back(OpenLine({{lattice(), lattice(), lattice()}, {lattice(), lattice(), lattice()}}));
        }
        std::vector<Mesh> platforms;
        if (seed % 4 == 0) platforms.push_back(Slab({lattice(), lattice()}, {lattice(), lattice()}, lattice() / 4));
        // Levels run from 2 to 6. As 4 and 5 share no factor, the seeds with a platform, every
        // fourth one, meet each of the levels.
        EXPECT_TRUE(BuildsSoundly(splines, platforms, 2 + seed % 5)) << "seed " << seed;
    }
}

TEST(SurfaceBuilder, RefusesWhatItCannotBuild) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    const Lines hill = HillContours();
    // Rows without a platform still pick a pad with an empty mesh, and must be refused for their
    // splines or grid size, not for the pad.
    const struct {
        Lines splines;
        const char* refusal;
        Mesh platform{};
        int level = 6;
    } cases[] = {
        {{OpenLine({{1, 2, 3}})}, refusal::kNoSplines},
        {{OpenLine({{1, 2, 0}, {1, 2, 9}})}, refusal::kNoExtent},
        {Moved(hill, 0.02f, {5e6f, 5e6f, 0}), refusal::kBadCoordinates},
        {Moved(hill, 1, {0, 0, 1e9f}), refusal::kBadCoordinates},
        {Moved(hill, 3e36f, {}), refusal::kBadCoordinates},
        {{OpenLine({{0, 0, 0}, {5, 5, kNan}, {9, 0, 0}})}, refusal::kBadCoordinates},
        {hill, refusal::kBadPlatform, Slab({0, 0}, {kNan, 9}, 0)},
        {hill, refusal::kBadPlatform, Slab({0, 0}, {1e30f, 9}, 0)},
        {hill, refusal::kBadPlatform, Slab({0, 0}, {9, 9}, -1e11f)},
        // Too many samples, whatever memory the machine has.
        {Lines(2000, Oblong({0, 0}, {9, 9})), refusal::kGridTooLarge, {}, 16},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        TerrainScene scene;
        scene.PickShape(kSplineNode, row.splines);
        scene.Pick(kPlatformNode, AddMesh(scene.app.scene, "pad", row.platform));
        scene.pblock->SetValue(kIterations, 0, row.level);
        // A refusal has to come before any progress is reported, so a single call here fails the
        // test.
        scene.app.onProgress = [](const std::string& caption, int) { ADD_FAILURE() << caption; };
        SurfaceBuilder builder;
        EXPECT_FALSE(builder.Build(scene.pblock));
        EXPECT_STREQ(builder.Refusal(), row.refusal);
    }
}

TEST_F(SurfaceBuilderTest, ShowsEachStageAndEndsEmptyWhenMemoryRunsOutInAny) {
    PickHillWithPlatform(4);
    std::vector<std::string> stages;
    app.onProgress = [&](const std::string& caption, int) {
        if (stages.empty() || stages.back() != caption) stages.push_back(caption);
    };
    ASSERT_TRUE(builder.Build(pblock));
    EXPECT_EQ(stages, (std::vector<std::string>{"Surface Building", "Platform Building: pad", "Slope Building: pad",
                                                "Mesh Distortion Building", "Mesh Building"}));

    for (const std::string& stage : stages) {
        // Replacing the handler also stops stages from growing while the loop walks through it.
        // The throw waits for a percentage above 0, when the stage is under way.
        app.onProgress = [&](const std::string& caption, int percent) {
            if (caption == stage && percent > 0) throw std::bad_alloc();
        };
        EXPECT_THROW(builder.Build(pblock), std::bad_alloc) << stage;
        EXPECT_FALSE(app.InProgress());
        // Before the first round the builder held the result of a successful run, so these checks
        // show that a failed build discards the old surface too.
        EXPECT_TRUE(builder.triangles.empty());
        EXPECT_EQ(builder.HeightAt({0, 0}), 0);
    }
}

TEST_F(SurfaceBuilderTest, ACancelledRunStillRefinesTheGridAndKeepsWhatHasGrown) {
    PickShape(kSplineNode, HillContours());
    int fittingPasses = 0;
    app.onProgress = [&](const std::string& caption, int percent) {
        if (caption != "Surface Building" || percent == 0) return;
        ++fittingPasses;
        app.SetCancel(true);
    };
    // Cancelling is no refusal: Build still returns true.
    ASSERT_TRUE(builder.Build(pblock));
    EXPECT_EQ(fittingPasses, 6);
    // Six doublings of a single interval end in 2^6 + 1 = 65 points, so the cancel at the first
    // counted report did not keep the grid coarse.
    EXPECT_EQ(builder.grid.Size(), 65);
    EXPECT_EQ(builder.triangles.size(), 6);
}

}  // namespace
