/*
 * Checks the nearest-edge search of EdgeGrid against a plain search over all segments and against
 * distances worked out by hand. RandomSheet makes meshes whose edges are collected once from
 * triangles and once from polygons, and both grids must agree with BruteForceDistance. Beyond its
 * reach a grid may or may not find an edge, so the random test caps both results there. The other
 * tests cover ties, the size of cells, empty input and extents too large for fine cells.
 */
#include "bordermap/edge_grid.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace {

float Distance(const EdgeGrid& grid, Point3 p) {
    Point3 nearest;
    return grid.NearestEdgeDistance(p, nearest);
}

float BruteForceDistance(const std::vector<EdgeSegment>& segments, Point3 p) {
    float best = kNoEdgeDistance;
    for (const auto& [a, b] : segments) {
        best = std::min({best, Length(p - a), Length(p - b)});
        // True when the foot of the perpendicular lies between the ends. A segment of no length
        // fails this, which keeps the division below from being by zero.
        const bool beside = DotProd(p - a, b - a) > 0 && DotProd(p - b, a - b) > 0;
        // Area of the parallelogram over its base: for p (2, 0, 2) and a segment from the origin
        // to (4, 0, 0) this is 8 / 4 = 2.
        if (beside) best = std::min(best, Length(CrossProd(p - a, b - a)) / Length(b - a));
    }
    return best;
}

// A rough sheet of random size, whose faces have two material IDs at random.
Mesh RandomSheet(std::mt19937& random) {
    std::uniform_real_distribution<float> jitter(-0.3f, 0.3f);
    const DWORD across = 3 + random() % 10, along = 3 + random() % 10;
    Mesh mesh;
    for (DWORD i = 0; i < across * along; ++i) {
        const DWORD column = i % across, row = i / across;
        mesh.verts.push_back({column + jitter(random), row + jitter(random), jitter(random)});
        // A face needs a vertex to the left and one in the row before. With 3 across, vertex 4
        // gives {4, 3, 1} and {0, 1, 3}.
        if (column == 0 || row == 0) continue;
        mesh.faces.push_back({{i, i - 1, i - across}, 0, EDGE_ALL});
        mesh.faces.push_back({{i - across - 1, i - across, i - 1}, 0, EDGE_ALL});
    }
    for (Face& face : mesh.faces) face.setMatID(random() % 8 == 0);
    return mesh;
}

TEST(EdgeGrid, AgreesWithABruteForceSearchWithinReachOnEverySide) {
    int beyondSide[4] = {};
    for (int seed = 0; seed < 60; ++seed) {
        std::mt19937 random(seed);
        const Mesh triangles = RandomSheet(random);
        MNMesh polygons;
        polygons.AddTri(triangles);
        polygons.FillInMesh();
        const EdgeConditions conditions{.useOpen = true, .useMatId = true};
        const std::vector<EdgeSegment> segments = CollectMeshEdges(triangles, conditions);

        const float reach = std::uniform_real_distribution(0.2f, 3.0f)(random);
        const int cMult = 1 + seed % 3;
        const EdgeGrid grids[] = {{segments, reach, cMult}, {CollectPolyEdges(polygons, conditions), reach, cMult}};
        const Box3 box = triangles.getBoundingBox();
        const auto around = [&](float low, float high) {
            return std::uniform_real_distribution(low - reach, high + reach)(random);
        };
        for (int i = 0; i < 400; ++i) {
            const Point3 p{around(box.pmin.x, box.pmax.x), around(box.pmin.y, box.pmax.y), around(0, 0) / 4};
            const float expected = std::min(BruteForceDistance(segments, p), reach);
            for (const EdgeGrid& grid : grids) {
                ASSERT_NEAR(std::min(Distance(grid, p), reach), expected, 1e-5f) << "seed " << seed << ", point " << i;
            }
            // Counts the points outside the box that are still near an edge, as proof that the
            // search was tried beyond all four sides.
            const bool beyond[] = {p.x < box.pmin.x, box.pmax.x < p.x, p.y < box.pmin.y, box.pmax.y < p.y};
            for (int side = 0; side < 4; ++side) beyondSide[side] += beyond[side] && expected < reach;
        }
    }
    for (const int count : beyondSide) EXPECT_GT(count, 100);
}

TEST(EdgeGrid, ReportsTheNearestPointOfTheFirstNearestSegment) {
    const EdgeGrid grid({{{0, 0, 0}, {4, 0, 0}}, {{0, 2, 0}, {4, 2, 0}}, {{9, 0, 0}, {9, 0, 0}}}, 5, 2);
    const Point3 untouched{-1, -1, -1};
    // The third row is equally far from the first two segments, and the first is reported. The
    // fourth is a 3-4-5 triangle, exactly at the reach of 5, and still counts.
    const struct {
        Point3 p;
        float distance;
        Point3 nearest;
    } cases[] = {
        {{2, 0, 2}, 2, {2, 0, 0}},
        {{5, 2, 0}, 1, {4, 2, 0}},
        {{1, 1, 0}, 1, {1, 0, 0}},
        {{9, -3, 4}, 5, {9, 0, 0}},
        {{500, 0, 0}, kNoEdgeDistance, untouched},
        {{NAN, 0, 0}, kNoEdgeDistance, untouched},
        {{0, -3e38f, 0}, kNoEdgeDistance, untouched},
    };
    for (const auto& c : cases) {
        Point3 nearest = untouched;
        EXPECT_EQ(grid.NearestEdgeDistance(c.p, nearest), c.distance) << "row " << &c - cases;
        EXPECT_EQ(nearest, c.nearest) << "row " << &c - cases;
    }
}

// A point to the left of the grid finds an edge only from less than a cell away, which shows the size of a cell.
TEST(EdgeGrid, CellsFollowTheMeanLengthUnlessThatIsBelowTheReach) {
    // With the multiplier 2, a length of 1 gives cells of 2. For 0.05 the product, 0.1, is below
    // the reach, so the reach is doubled to 1. For 0.25 the product equals the reach and is kept.
    const struct { float length, reach, cell; } cases[] = {{1, 0.5f, 2}, {0.05f, 0.5f, 1}, {0.25f, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        const EdgeGrid grid({{{0, 0, 0}, {c.length, 0, 0}}}, c.reach, 2);
        EXPECT_FLOAT_EQ(Distance(grid, {-0.99f * c.cell, 0, 0}), 0.99f * c.cell);
        EXPECT_EQ(Distance(grid, {-1.01f * c.cell, 0, 0}), kNoEdgeDistance);
    }
    EXPECT_EQ(Distance(EdgeGrid({{{0, 0, 0}, {0.0001f, 0, 0}}}, 0.0003f, 2), {}), kNoEdgeDistance);
    EXPECT_EQ(Distance(EdgeGrid({}, 1, 2), {}), kNoEdgeDistance);
}

TEST(EdgeGrid, AGridTooLargeToBuildGetsLargerCells) {
    const auto dot = [](float at) { return EdgeSegment{{at, at, 0}, {at, at, 0}}; };
    // Cells of 0.5 would need two million a side here. On the next line the extent, 6e38, does not
    // even fit in a float.
    EXPECT_EQ(Distance(EdgeGrid({dot(0), dot(1e6f)}, 0.5f, 1), {1e6f, 1e6f, 0.25f}), 0.25f);
    EXPECT_EQ(Distance(EdgeGrid({dot(-3e38f), dot(0), dot(3e38f)}, 0.5f, 1), {0.25f, 0, 0}), 0.25f);

    // Few enough cells, but each of the diagonals would be listed in all of them.
    std::vector<EdgeSegment> segments(200'000, dot(0));
    segments.insert(segments.end(), 200, {{0, 1000, 0}, {1000, 0, 0}});
    const EdgeGrid grid(segments, 1, 1);
    EXPECT_EQ(Distance(grid, {500, 500, 0.25f}), 0.25f);
    // An edge is found from 5 to the left of the grid, so the cells have grown beyond 5.
    EXPECT_LT(Distance(grid, {-5, 0, 0}), kNoEdgeDistance);
}

}  // namespace
