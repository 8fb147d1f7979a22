/*
 * Cuts outlines into a flat square of known area and measures what MeshWithInserts leaves of it.
 * Terrain() supplies the square, while Square, Line, Closed and Split put the outlines together.
 * Cut() meshes both, after which ExpectAreas compares the area under each ID and CountPieces the
 * number of separate parts. A table of worked cases comes first, then lines that leave the square,
 * nearly coincide or have unusable points, and last random outlines from fixed seeds, so that a
 * failure can be repeated.
 */
#include "generation/inserts.h"

#include <limits>
#include <map>
#include <random>

#include "common/geometry.h"
#include "common/terrain_params.h"
#include "support/mesh_checker.h"

namespace {

using Contours = std::vector<InsertContour>;
using AreaById = std::map<int, double>;

constexpr int kSide = 10;

// A square of kSide by kSide cells, with a vertex at every corner.
PlanarGraph Terrain() {
    PlanarGraph terrain;
    for (int y = 0; y <= kSide; ++y) {
        for (int x = 0; x <= kSide; ++x) {
            const int index = static_cast<int>(terrain.points.size());
            terrain.points.push_back({static_cast<float>(x), static_cast<float>(y)});
            // Only the border gets segments. Points lie in rows of kSide + 1, so the left
            // neighbour is index - 1 and the one below is index - 11: vertex (0, 1) has index 11
            // and joins vertex 0.
            if (x > 0 && y % kSide == 0) terrain.segments.push_back({index - 1, index});
            if (y > 0 && x % kSide == 0) terrain.segments.push_back({index - kSide - 1, index});
        }
    }
    return terrain;
}

InsertContour Square(InsertType type, Point2 low, float side, int id = 2) {
    return {{low, low + Point2{side, 0}, low + Point2{side, side}, low + Point2{0, side}}, id, type, true};
}

InsertContour Line(std::vector<Point2> points, InsertType type = kInsertNone) { return {std::move(points), 2, type}; }

InsertContour Closed(InsertContour contour) {
    contour.closed = true;
    return contour;
}

InsertContour Split(InsertContour contour) {
    contour.split = true;
    return contour;
}

Mesh Cut(PlanarGraph terrain, const Contours& contours) {
    Mesh mesh;
    // value() throws if the contours are refused, so the test fails here and not on an empty mesh.
    MeshWithInserts(std::move(terrain), contours).value().OutToTri(mesh);
    return mesh;
}

// IDs count from 1. Those left out must have no area.
void ExpectAreas(const Mesh& mesh, AreaById expected, double tolerance) {
    // Faces count their IDs from 0, hence the + 1. The map is a copy whose entries are used up
    // face by face. An ID that was not listed starts at 0, goes negative and so fails too.
    for (const Face& face : mesh.faces) expected[face.getMatID() + 1] -= PlanArea(mesh, face);
    for (const auto& [id, missing] : expected) EXPECT_NEAR(missing, 0, tolerance) << "ID " << id;
}

TEST(Inserts, GiveTheRightAreasAndPieces) {
    const InsertContour hole = Square(kInsertHole, {2.5f, 2.5f}, 3);
    const InsertContour outline = Square(kInsertNone, {2.5f, 2.5f}, 3);
    const InsertContour across = Line({{-3, 1.2f}, {14, 7.7f}});
    // The second starts on the first one's slanted side, as nearly as floats can say.
    const InsertContour wedge = Closed(Line({{1, 1}, {7, 3}, {1, 3}}, kInsertSetId));
    // The slanted side of wedge rises by 1/3 per unit, so it passes (2, 4/3) and (5, 7/3), neither
    // of which a float holds exactly. The two areas are 6 and 1.5, which leaves 92.5.
    const InsertContour underWedge = Closed(Line({{2, 4 / 3.f}, {5, 4 / 3.f}, {5, 7 / 3.f}}, kInsertHole));
    // Areas follow from plain overlaps. Two squares of 16 that share 4 leave 12 for the earlier
    // ID, 16 for the later and 72 for the ground. The hole that crosses itself is two triangles of
    // 6.25. Regions keep just what lies in all of them, so disjoint ones leave nothing. A split
    // adds a piece only if it severs something: the line through the hole cuts the ring around it
    // twice, into 2 pieces.
    const struct {
        const char* name;
        Contours contours;
        AreaById areas;
        int pieces;
    } cases[] = {
        {"set ID", {Square(kInsertSetId, {2.5f, 2.5f}, 3, 256)}, {{1, 91}, {256, 9}}, 1},
        {"the last ID wins",
         {Square(kInsertSetId, {1, 1}, 4, 7), Square(kInsertSetId, {3, 3}, 4, 3)},
         {{1, 72}, {7, 12}, {3, 16}},
         1},
        {"hole", {hole}, {{1, 91}}, 1},
        {"repeated hole", {hole, hole}, {{1, 91}}, 1},
        {"split hole", {Split(hole)}, {{1, 91}}, 1},
        {"holes that share a side", {hole, Square(kInsertHole, {5.5f, 3}, 2)}, {{1, 87}}, 1},
        {"shared slanted side", {wedge, underWedge}, {{1, 92.5}, {2, 6}}, 1},
        {"hole that crosses itself", {Closed(Line({{1, 1}, {6, 6}, {6, 1}, {1, 6}}, kInsertHole))}, {{1, 87.5}}, 1},
        {"hole over a corner", {Square(kInsertHole, {-2, -2}, 5)}, {{1, 91}}, 1},
        {"hole around everything", {Square(kInsertHole, {-1e4, -1e4}, 2e4)}, {}, 0},
        {"region with a hole", {Square(kInsertRegion, {1, 1}, 6), hole}, {{1, 27}}, 1},
        {"crossing regions", {Square(kInsertRegion, {1, 1}, 4), Square(kInsertRegion, {3, 3}, 4)}, {{1, 4}}, 1},
        {"disjoint regions", {Square(kInsertRegion, {1, 1}, 2), Square(kInsertRegion, {5, 5}, 2)}, {}, 0},
        {"region on the border", {Square(kInsertRegion, {0, 0}, kSide)}, {{1, 100}}, 1},
        {"an outline outside adds its area", {Square(kInsertSetId, {12, 0}, 2)}, {{1, 100}, {2, 4}}, 2},
        {"open lines have no inside",
         {Line(hole.points, kInsertHole), Line(wedge.points, kInsertRegion)},
         {{1, 100}},
         1},
        {"no, one and two points", {Closed(Line({})), Closed(Line({{1.5f, 1}})), Closed(across)}, {{1, 100}}, 1},
        {"split outline", {Split(outline)}, {{1, 100}}, 2},
        {"either copy splits", {outline, Split(outline), outline}, {{1, 100}}, 2},
        {"split from border to border", {Split(across)}, {{1, 100}}, 2},
        {"split that ends inside", {Split(Line({{-1, 4.5f}, {6, 5.5f}}))}, {{1, 100}}, 1},
        {"split through a hole", {hole, Split(across)}, {{1, 91}}, 2},
        {"crossing splits", {Split(outline), Split(across)}, {{1, 100}}, 4},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Mesh mesh = Cut(Terrain(), test.contours);
        ASSERT_TRUE(IsSoundMesh(mesh));
        ExpectAreas(mesh, test.areas, 1e-4);
        EXPECT_EQ(CountPieces(mesh), test.pieces);
    }
}

TEST(Inserts, LeaveNoStrayVertexWhereALineRunsOffTheTerrain) {
    // The line crosses the border at about (10, 5.15). If its far end were kept as an unused
    // vertex, the box would reach to 500.
    EXPECT_EQ(Cut(Terrain(), {Line({{5, 5}, {500, 20}})}).getBoundingBox().pmax.x, kSide);
}

// Each gap is just too wide to be closed. Refining them to the end took all the memory that Triangle is allowed.
TEST(Inserts, StopRefiningBetweenLinesThatAlmostCoincide) {
    // The lines start at y = 7.5 and the hole ends at 5.5, so the area stays 91 however the gaps
    // are meshed.
    Contours contours{Square(kInsertHole, {2.5f, 2.5f}, 3)};
    for (int i = 0; i < 40; ++i) contours.push_back(Line({{0.5f, 7.5f + i * 2e-4f}, {9.5f, 7.5f + i * 2.1e-4f}}));
    const Mesh mesh = Cut(Terrain(), contours);
    ASSERT_TRUE(IsSoundMesh(mesh));
    ExpectAreas(mesh, {{1, 91}}, 1e-4);
    EXPECT_LT(mesh.getNumVerts(), 60'000);
}

TEST(Inserts, AreRefusedWhenAPointIsNotFiniteOrAbsurdlyFar) {
    for (const float x : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1e30f}) {
        EXPECT_FALSE(MeshWithInserts(Terrain(), Contours{Line({{1, 1}, {x, 2}})})) << x;
    }
}

// Lines between lattice points repeat, touch, overlap and cross all the time. The last is a split triangle with an ID.
Contours RandomContours(std::mt19937& random) {
    const auto points = [&](std::size_t count) {
        std::vector<Point2> result(count);
        // Coordinates are even numbers from 0 to 10, so no point leaves the terrain, though some
        // may lie on its border.
        for (Point2& point : result) point = {2.f * (random() % 6), 2.f * (random() % 6)};
        return result;
    };
    Contours contours(1 + random() % 4);
    for (InsertContour& contour : contours) {
        // ID 1 is the ground's own, so these outlines can split the mesh but not change an area.
        contour = {points(1 + random() % 6), 1, kInsertSetId, random() % 2 == 0, random() % 2 == 0};
    }
    contours.push_back(Split(Closed(Line(points(3), kInsertSetId))));
    return contours;
}

bool IdsShareAVertex(const Mesh& mesh) {
    std::map<DWORD, MtlID> idAt;
    for (const Face& face : mesh.faces) {
        for (const DWORD vertex : face.v) {
            // try_emplace keeps the ID that a vertex got first, so a later face with another one
            // shows up here.
            if (idAt.try_emplace(vertex, face.getMatID()).first->second != face.getMatID()) return true;
        }
    }
    return false;
}

TEST(Inserts, SurviveRandomLatticeOutlinesHoweverTheyAreRounded) {
    const struct {
        const char* name;
        float scale, angle;
        Point3 offset;
        double tolerance;
    } placements[] = {
        {"exact", 1, 0, {}, 1e-6},
        {"turned", 20, 0.3f, {}, 1e-6},
        {"tiny", 1e-20f, 0.3f, {}, 1e-6},
        {"where floats are half a unit apart", 20, 0.3f, {500'000, 5'400'000, 0}, 3e-3},
    };
    for (const auto& placement : placements) {
        Matrix3 tm;
        tm.RotateZ(placement.angle);
        tm.Scale({placement.scale, placement.scale, 1});
        tm.Translate(placement.offset);
        const auto place = [&](std::vector<Point2>& points) {
            for (Point2& point : points) point = MakePoint2(Point3{point.x, point.y, 0} * tm);
        };
        PlanarGraph terrain = Terrain();
        place(terrain.points);
        const double whole = std::pow(double{placement.scale} * kSide, 2);

        for (unsigned seed = 0; seed < 40; ++seed) {
            SCOPED_TRACE(testing::Message() << placement.name << ", seed " << seed);
            std::mt19937 random(seed);
            Contours contours = RandomContours(random);
            for (InsertContour& contour : contours) place(contour.points);
            // Measured after placing, so that the expected area includes the rounding of the
            // corners. It is 0 when the three points repeat or lie in line, and then ID 2 must
            // have no area.
            const std::vector<Point2>& corners = contours.back().points;
            const double marked = std::abs(DoubledArea(corners[0], corners[1], corners[2])) / 2;

            const Mesh mesh = Cut(terrain, contours);
            ASSERT_TRUE(IsSoundMesh(mesh));
            ExpectAreas(mesh, {{1, whole - marked}, {2, marked}}, placement.tolerance * whole);
            // The marked triangle is split off, so the vertices on its sides must be doubled, one
            // for each ID.
            EXPECT_FALSE(IdsShareAVertex(mesh));
        }
    }
}

}  // namespace
