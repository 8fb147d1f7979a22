/*
 * Builds a TerrainHeightIndex from small meshes and asks it for the height at points in plan.
 * IndexOf does the building, and Height turns each answer into one number, with kNoHeight standing
 * for a point that got none. The meshes are a tilted plane with a hole, a roof whose rounding can
 * be worked out by hand, a stack of faces one above the other, and a single good face among random
 * bad ones.
 */
#include "generation/height_index.h"

#include <random>

#include <gtest/gtest.h>

#include "common/geometry.h"

namespace {

constexpr int kCells = 12;

// Unevenly spaced vertices over about 120 by 120 units, turned so that no edge follows an axis. The middle cell is a
// hole.
template <typename Height>
Mesh Field(Point2 origin, Height height) {
    // The fixed seed gives the same grid for every origin.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> jitter(-2, 2);
    Mesh mesh;
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            // A step along the row moves by (10, 3) and a step to the next row by (-3, 10), before
            // the jitter.
            const Point2 p{10.0f * column - 3.0f * row + jitter(random), 10.0f * row + 3.0f * column + jitter(random)};
            mesh.verts.push_back({origin.x + p.x, origin.y + p.y, height(p)});
        }
    }
    for (DWORD row = 0; row < kCells; ++row) {
        for (DWORD column = 0; column < kCells; ++column) {
            if (row == kCells / 2 && column == kCells / 2) continue;
            // Each row has 13 vertices, so the cell in row 1 and column 2 has its low corner at 15
            // and its high one at 28. Both triangles run counter-clockwise.
            const DWORD low = row * (kCells + 1) + column, high = low + kCells + 1;
            mesh.faces.push_back({{low, low + 1, high + 1}});
            mesh.faces.push_back({{low, high + 1, high}});
        }
    }
    return mesh;
}

TerrainHeightIndex IndexOf(const Mesh& mesh) {
    TerrainHeightIndex index;
    index.Build(mesh);
    return index;
}

// Height starts from this value, so it comes back whenever HeightAt writes nothing.
constexpr float kNoHeight = -12345;

float Height(const TerrainHeightIndex& index, Point2 p) {
    float height = kNoHeight;
    index.HeightAt(p, height);
    return height;
}

TEST(HeightIndex, FollowsAPlaneUpToItsRimAndNoFurther) {
    const auto plane = [](Point2 p) { return 7 + 0.3f * p.x - 0.2f * p.y; };
    for (const Point2 origin : {Point2{0, 0}, Point2{-60, -70}, Point2{500000, 5400000}}) {
        SCOPED_TRACE(origin.x);
        Mesh mesh = Field(origin, plane);
        // Far from the origin the vertices are rounded to what a float can hold, so the heights
        // are taken again from where they ended up; otherwise they would not lie on the plane.
        for (Point3& vertex : mesh.verts) vertex.z = plane(MakePoint2(vertex) - origin);
        const TerrainHeightIndex index = IndexOf(mesh);

        // Half of the rounded points on the rim lie just outside it; far from the origin, a step of y is 0.5.
        const float tolerance = origin.x > 0 ? 0.4f : 1e-4f;
        for (const Face& face : mesh.faces) {
            for (int i = 0; i < 3; ++i) {
                const Point2 from = MakePoint2(mesh.verts[face.v[i]]), to = MakePoint2(mesh.verts[face.v[(i + 1) % 3]]);
                // An inner edge is walked once from each side, and apart from its middle the
                // points differ, so both faces are asked along it.
                for (const float t : {0.0f, 0.1f, 0.5f, 0.77f}) {
                    const Point2 p = from + (to - from) * t;
                    ASSERT_NEAR(Height(index, p), plane(p - origin), tolerance);
                }
            }
        }
        EXPECT_NEAR(Height(index, origin + Point2{20, 50}), plane({20, 50}), 1e-4);

        // The first two vertices are neighbours on the lowest row, so a small step down in y from
        // their middle leaves the mesh.
        const Point2 rim = MakePoint2(mesh.verts[0] + mesh.verts[1]) / 2;
        EXPECT_EQ(Height(index, rim - Point2{0, origin.x > 0 ? 1.5f : 0.001f}), kNoHeight);
        // The middle of cell (6, 6): x is 10 * 6.5 - 3 * 6.5 = 45.5 and y is 10 * 6.5 + 3 * 6.5 =
        // 84.5.
        EXPECT_EQ(Height(index, origin + Point2{45.5f, 84.5f}), kNoHeight) << "in the hole";
        EXPECT_EQ(Height(index, {std::nanf(""), 0}), kNoHeight);
    }
}

// The ridge's normals point straight up and the eaves' are those of the flat faces, so the values follow by hand.
TEST(HeightIndex, RoundsOffARidge) {
    Mesh roof;
    roof.verts = {{0, -3, 3}, {0, 3, 3}, {-3, 0, 0}, {3, 0, 0}};
    roof.faces = {{{0, 1, 2}}, {{1, 0, 3}}};
    const TerrainHeightIndex index = IndexOf(roof);
    EXPECT_FLOAT_EQ(Height(index, {0, 1}), 3);
    // Halfway along the edge from the ridge at 3 to the eave at 0, a cubic weighs its four heights
    // by 1, 3, 3 and 1. The inner two follow from the normals, 3 and 1, which gives 1.875 where
    // the flat face has 1.5.
    EXPECT_FLOAT_EQ(Height(index, {1.5f, 1.5f}), (3 + 3 * 3 + 3 * 1 + 0) / 8.0f);
    // The centroid of the left face, where a cubic patch weighs its corners by 1, the six points
    // on its edges by 3 and its middle by 6, out of 27. That comes to about 2.32, against 2 on the
    // flat face.
    EXPECT_NEAR(Height(index, {-1, 0}), (6 + 4 * 9 + 2 * 3 + 2 * (3 + 3 + 4 / 3.0)) / 27, 1e-5);
}

TEST(HeightIndex, TheLastOfStackedFacesCounts) {
    Mesh stack;
    for (DWORD i = 0; i < 5000; ++i) {
        // Heights run from 0 to 999 five times over, and the last face is at 999.
        const auto z = static_cast<float>(i % 1000);
        stack.verts.insert(stack.verts.end(), {{0, 0, z}, {10, 0, z}, {0, 10, z}});
        stack.faces.push_back({{3 * i, 3 * i + 1, 3 * i + 2}});
    }
    TerrainHeightIndex index = IndexOf(stack);
    EXPECT_FLOAT_EQ(Height(index, {2, 3}), 999);
    EXPECT_EQ(Height(index, {6, 6}), kNoHeight);

    // Building again must drop the faces from before.
    index.Build(Mesh{});
    EXPECT_EQ(Height(index, {2, 3}), kNoHeight);
}

TEST(HeightIndex, AFaceAmongUprightFoldedAndHugeOnesKeepsAFiniteHeight) {
    constexpr std::array kNumbers{0.0f, 1.0f, 2.0f, 3.0f, -1.0f, 1e-40f, 1e20f, 3e38f, -3e38f};
    for (int seed = 0; seed < 200; ++seed) {
        std::mt19937 random(seed);
        const auto number = [&] { return kNumbers[random() % kNumbers.size()]; };
        Mesh mesh;
        mesh.verts = {{0, 0, 1}, {3, 0, 2}, {0, 3, 3}};
        // This face is known to be good and covers (1, 1). The faces added below may share its
        // vertices, repeat a vertex or reach out to 3e38.
        mesh.faces = {{{0, 1, 2}}};
        for (int i = 0; i < 5; ++i) mesh.verts.push_back({number(), number(), number()});
        const auto vertex = [&] { return static_cast<DWORD>(random() % mesh.verts.size()); };
        for (int i = 0; i < 12; ++i) mesh.faces.push_back({{vertex(), vertex(), vertex()}});

        const TerrainHeightIndex index = IndexOf(mesh);
        ASSERT_NE(Height(index, {1, 1}), kNoHeight) << "seed " << seed;
        // A point that no face covers passes as well, since kNoHeight is finite.
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(std::isfinite(Height(index, {number(), number()}))) << "seed " << seed;
    }
}

}  // namespace
