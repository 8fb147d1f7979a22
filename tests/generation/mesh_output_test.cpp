/*
 * Runs SurfaceBuilder from node parameters to a finished mesh, with and without inserts.
 * BuildHill() must come first, as it builds the surface, and AddInsert() then fills slots. Apply()
 * collects the inserts, builds the plain mesh and has ApplyInserts fill a second one. The tests
 * compare the two by area, ID and height, and may call Apply() again after changing a slot or the
 * transform.
 */
#include <algorithm>

#include "common/geometry.h"
#include "generation/surface_builder.h"
#include "support/mesh_checker.h"
#include "support/terrain_fixture.h"

namespace {

constexpr int kGroundId = 4;

class MeshOutput : public TerrainTest {
protected:
    void BuildHill(const Matrix3& tm = {}) {
        Place(kSplineNode, PickShape(kSplineNode, HillContours()), tm);
        pblock->SetValue(kSplineId, 0, kGroundId);
        // A failure here is recorded but returns only from this helper, so the test goes on.
        ASSERT_TRUE(builder.Build(pblock));
    }

    int AddInsert(std::vector<PolyLine> lines, InsertType type, const Matrix3& tm = {}) {
        const int slot = PickShape(kInsertNode, std::move(lines));
        pblock->SetValue(kInsertType, 0, type, slot);
        Place(kInsertNode, slot, tm);
        return slot;
    }

    void Place(ParamID table, int slot, const Matrix3& tm) {
        static_cast<standin::Node*>(pblock->GetINode(table, 0, slot))->SetTransform(tm);
    }

    bool Apply(const Matrix3& tm = {}) {
        builder.CollectInserts(pblock);
        builder.BuildMesh(plain, tm);
        return builder.ApplyInserts(mesh, tm);
    }

    double AreaOfId(int id) const {
        double area = 0;
        for (const Face& face : mesh.faces) area += face.getMatID() == id - 1 ? PlanArea(mesh, face) : 0;
        return area;
    }

    SurfaceBuilder builder;
    Mesh plain;
    Mesh mesh;
};

Matrix3 TurnedAndMoved(Point3 offset) {
    Matrix3 tm;
    tm.RotateZ(0.7f);
    tm.Translate(offset);
    return tm;
}

TEST_F(MeshOutput, IsTheMeshersOwnWhileNoInsertHasAPoint) {
    BuildHill();
    Pick(kInsertNode, AddMesh(app.scene, "no shape", Quad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0})));
    // A region keeps only what it encloses, so an empty one that counted would leave no ground.
    AddInsert({ClosedLine({})}, kInsertRegion);
    mesh.setMapSupport(1);
    ASSERT_TRUE(Apply());

    EXPECT_TRUE(IsSoundMesh(mesh));
    EXPECT_TRUE(mesh.maps.empty());
    EXPECT_EQ(mesh.faces.size(), builder.triangles.size());
    for (const Face& face : mesh.faces) ASSERT_EQ(face, (Face{face.v, 1, EDGE_ALL | (kGroundId - 1) << 16}));
}

TEST_F(MeshOutput, AppliesEachSlotToAllItsLinesInWorldSpace) {
    BuildHill();
    // The open line encloses nothing.
    AddInsert({Oblong({0, 0}, {10, 20}), Oblong({-30, 0}, {-20, 10}), OpenLine({{0, -40}, {20, -40}, {20, -20}})},
              kInsertHole);
    const int slot = AddInsert({Oblong({0, 0}, {10, 5})}, kInsertSetId, TransMatrix({30, 0, 99}));
    pblock->SetValue(kInsertId, 0, 7, slot);
    pblock->SetValue(kInsertSplit, 0, 1, slot);
    Matrix3 tm = TurnedAndMoved({5, -60, 7});
    tm.Scale({2, 2, 3});
    ASSERT_TRUE(Apply(tm));

    EXPECT_TRUE(IsSoundMesh(mesh));
    EXPECT_EQ(CountPieces(mesh), 2);
    // The transform doubles x and y, so areas in the mesh are a quarter of those in the world: 50
    // becomes 12.5. The holes take 200 + 100 and the marked patch 50, together 350.
    EXPECT_NEAR(AreaOfId(7), 50 / 4.0, 0.01);
    EXPECT_NEAR(AreaOfId(1), PlanArea(plain) - 350 / 4.0, 0.01);
    for (const Face& face : mesh.faces) ASSERT_EQ(face, (Face{face.v, 1, EDGE_ALL | face.getMatID() << 16u}));
    for (const Point3 vertex : mesh.verts) {
        const Point3 world = vertex * tm;
        ASSERT_NEAR(world.z, builder.HeightAt(MakePoint2(world)), 1e-3);
    }

    pblock->SetValue(kInsertNode, 0, static_cast<INode*>(nullptr), slot);
    ASSERT_TRUE(Apply(tm));
    EXPECT_EQ(AreaOfId(7), 0);
}

TEST_F(MeshOutput, StaysSoundFarFromTheOrigin) {
    const Matrix3 far = TurnedAndMoved({500'000, 5'400'000, 0});
    BuildHill(far);
    AddInsert({Ring({10, 10, 0}, 20, 200), Ring({15, 10, 0}, 20, 200)}, kInsertHole, far);
    for (const Matrix3& tm : {Matrix3{}, far}) {
        ASSERT_TRUE(Apply(tm));
        EXPECT_TRUE(IsSoundMesh(mesh));
        // Two circles of radius 20 have 2513 between them, and at a distance of 5 they overlap by
        // 1057, so the joint hole takes 1456.
        EXPECT_NEAR(PlanArea(plain) - PlanArea(mesh), 1456, 30);
    }
}

TEST_F(MeshOutput, FallsBackOnThePlainMeshWhenTheInsertsFail) {
    BuildHill();
    // 3e38 fits in a float, but 3e38 + 3e38 does not, so the transform turns the far corners into
    // infinity.
    AddInsert({Oblong({0, 0}, {3e38f, 10})}, kInsertHole, TransMatrix({3e38f, 0, 0}));
    EXPECT_FALSE(Apply());
    EXPECT_EQ(mesh.verts, plain.verts);
    EXPECT_EQ(mesh.faces, plain.faces);
}

}  // namespace
