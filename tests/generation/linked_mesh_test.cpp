/*
 * Builds small fans of triangles around the origin, spoils them in one way at a time to see
 * IsSoundOver refuse them, and checks how SmoothMaterialIds passes IDs between neighbours.
 */
#include "generation/linked_mesh.h"

#include <gtest/gtest.h>

namespace {

// Triangles from the origin to each two neighbouring points of the rim, with the given IDs or else 1.
LinkedMesh Fan(const std::vector<Point2>& rim, bool closed, const std::vector<int>& ids = {}) {
    LinkedMesh mesh;
    const int hub = mesh.AddVertex({0, 0});
    for (const Point2 p : rim) mesh.AddVertex(p);
    const int count = static_cast<int>(rim.size());
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // The hub is vertex 0, so rim point i is vertex i + 1. The modulus joins the last point to
        // the first: with four points the last triangle is 0, 4, 1.
        mesh.AddTriangle(hub, i + 1, (i + 1) % count + 1, ids.empty() ? 1 : ids[i]);
    }
    return mesh;
}

const std::vector<Point2> kDiamond{{10, 0}, {0, 10}, {-10, 0}, {0, -10}};

TEST(LinkedMesh, FindsEachWayInWhichAMeshCanBeUnsound) {
    const FBox2 small{{1, 1}, {2, 2}};
    LinkedMesh diamond = Fan(kDiamond, true);
    EXPECT_TRUE(diamond.IsSoundOver({{-4, -4}, {4, 4}}));
    EXPECT_FALSE(diamond.IsSoundOver({{-4, -4}, {4, 7}})) << "corners cut";
    EXPECT_FALSE(diamond.IsSoundOver({{7, 7}, {8, 8}})) << "beside the box";
    EXPECT_FALSE(Fan({{10, 0}, {0, 10}, {-10, 0}, {-9, 1}, {0, -10}}, true).IsSoundOver(small)) << "turned over";

    std::vector<Point2> rim = kDiamond;
    EXPECT_TRUE(Fan(rim, false).IsSoundOver(small));
    // Each triangle still winds the right way, but together they turn about 363 degrees around the
    // hub, so the last overlaps the first.
    rim.push_back({20, 1});
    EXPECT_FALSE(Fan(rim, false).IsSoundOver(small)) << "wound over itself";

    diamond.AddTriangle(0, 3, diamond.AddVertex({-1, -1}), 1);
    EXPECT_FALSE(diamond.IsSoundOver(small)) << "an edge twice";
}

TEST(LinkedMesh, ATriangleTakesTheIdThatTwoNeighboursShareInTurn) {
    const auto smoothed = [](bool closed, const std::vector<int>& ids) {
        LinkedMesh mesh = Fan(kDiamond, closed, ids);
        mesh.SmoothMaterialIds();
        std::vector<int> result;
        for (const MesherTriangle& triangle : std::move(mesh).Take().triangles) result.push_back(triangle.materialId);
        return result;
    };
    // The first takes 5 from both neighbours, and the second then sees 5 and 3 and stays 5. Had
    // all changed at once, the result would be 5, 3, 5, 3.
    EXPECT_EQ(smoothed(true, {3, 5, 3, 5}), (std::vector{5, 5, 5, 5}));
    EXPECT_EQ(smoothed(true, {1, 2, 3, 4}), (std::vector{1, 2, 3, 4}));
    // Two sides on the front do not count as agreeing.
    EXPECT_EQ(smoothed(false, {3, 5, 3}), (std::vector{3, 3, 3}));
}

}  // namespace
