/*
 * Checks a modifier that replaces the heights of a mesh with those of a terrain named in its
 * parameter block. The fixture generates one terrain from contour splines, and Drape puts a mesh
 * with the modifier into the scene. The tests then move either node, evaluate the mesh through the
 * host and compare it with heights asked of the terrain directly. They also cover terrains and
 * transforms that cannot be used, copies made by cloning or loading, and validity during editing.
 */
#include "terrain/brontel.h"

#include "host/driver/chunk_stream.h"
#include "host/driver/scene_file.h"
#include "support/terrain_fixture.h"

namespace {

using namespace standin;

class Draping : public TerrainTest {
protected:
    Draping() {
        PickShape(kSplineNode, HillContours());
        land->GenerateSurface();
    }

    Node* Drape(Mesh mesh, INode* onto) {
        Node* draped = AddMesh(app.scene, "draped", std::move(mesh));
        auto* modifier = new Brontel;
        modifier->GetParamBlock(0)->SetValue(Brontel::kLandObject, 0, onto);
        draped->AddModifier(modifier);
        return draped;
    }

    const Mesh sheet = Quad({-30, -20, 99}, {25, -20, 98}, {25, 10, 97}, {-30, 10, 96});
};

// The zero scale along y leaves the matrix without an inverse, so no point can be taken back from
// world space.
Matrix3 Flattening() {
    Matrix3 tm;
    tm.Scale({1, 0, 1});
    return tm;
}

TEST_F(Draping, KeepsThePlanAndTakesTheHeightOfTheTerrainsOwnSpace) {
    Node* draped = Drape(sheet, node);
    Matrix3 tm;
    tm.RotateX(0.4f);
    tm.Scale({1.5f, 0.5f, 2});
    tm.Translate({3, 4, 5});
    draped->SetTransform(tm);
    // Evaluated once before the terrain moves, so a result kept from this call would fail the
    // comparison below.
    EvaluatedMesh(draped);
    Matrix3 landToWorld;
    landToWorld.Scale({2, 1.2f, 3});
    landToWorld.RotateZ(0.6f);
    landToWorld.Translate({10, -20, 1000});
    node->SetTransform(landToWorld);

    const Mesh result = EvaluatedMesh(draped);
    EXPECT_EQ(result.faces, sheet.faces);
    for (int i = 0; i < sheet.getNumVerts(); ++i) {
        Point3 expected = sheet.verts[i] * tm;
        // The world position is taken into the terrain's space to ask for the height, which then
        // becomes the world z as it is: the terrain node's own lift of 1000 and z scale of 3 do
        // not enter.
        expected.z = land->GetHeightAt(expected * Inverse(landToWorld));
        EXPECT_GT(expected.z, 5);
        EXPECT_LT(Length(result.verts[i] * tm - expected), 1e-3);
    }
}

TEST_F(Draping, MissesNoVertexOrEdgeOfTheTerrain) {
    const Point3 far{500000, 5400000, 0};
    // Splines and node are both at the origin, then only the splines are far away, then both. Near
    // 5400000 neighbouring floats are 0.5 apart, so the far cases show where precision is lost.
    for (const auto& [site, pivot] : {std::pair<Point3, Point3>{}, {far, {}}, {far, far}}) {
        static_cast<Node*>(pblock->GetINode(kSplineNode))->SetTransform(TransMatrix(site + Point3{0, 0, 100}));
        node->SetTransform(TransMatrix(pivot));
        land->GenerateSurface();
        ASSERT_EQ(app.Prompt(), "");
        const Mesh terrain = EvaluatedMesh(node);
        Mesh points;
        points.verts = terrain.verts;
        for (const Face& face : terrain.faces) {
            for (int i = 0; i < 3; ++i) {
                points.verts.push_back((terrain.verts[face.v[i]] + terrain.verts[face.v[(i + 1) % 3]]) / 2);
            }
        }
        // This last point misses the terrain in all three cases and must get height 0, so the loop
        // below stops before it.
        points.verts.push_back(site + Point3{1000, 0, 0});

        Node* draped = Drape(points, node);
        draped->SetTransform(TransMatrix(pivot));
        const Mesh result = EvaluatedMesh(draped);
        for (int i = 0; i + 1 < points.getNumVerts(); ++i) {
            // Between the vertices, the smooth surface stands a little off the flat faces.
            ASSERT_NEAR(result.verts[i].z, points.verts[i].z, i < terrain.getNumVerts() ? 1e-4 : 3) << i;
        }
        EXPECT_EQ(result.verts.back().z, 0);
    }
}

TEST_F(Draping, LeavesTheMeshAloneWithoutAUsableTerrainOrTransform) {
    Node* flattened = Drape(sheet, node);
    flattened->SetTransform(Flattening());
    Node* flatTerrain = app.scene.AddNode("flat", land);
    flatTerrain->SetTransform(Flattening());
    Node* modifiedTerrain = app.scene.AddNode("modified", land);
    // A terrain node that carries a modifier does not count as a terrain, even though this
    // modifier is given none itself.
    modifiedTerrain->AddModifier(new Brontel);

    for (Node* draped : {flattened, Drape(sheet, flatTerrain), Drape(sheet, modifiedTerrain), Drape(sheet, nullptr),
                         Drape(sheet, AddMesh(app.scene, "other", sheet))}) {
        EXPECT_EQ(EvaluatedMesh(draped).verts, sheet.verts);
    }
    // A terrain that was never generated is still usable: every vertex misses its surface and
    // drops to 0 instead of keeping its height.
    for (const Point3 vertex : EvaluatedMesh(Drape(sheet, app.scene.AddNode("new", new LandObject))).verts) {
        EXPECT_EQ(vertex.z, 0);
    }
}

TEST_F(Draping, GivesTheSameWhenClonedOrLoaded) {
    Node* draped = Drape(sheet, node);
    const Mesh expected = EvaluatedMesh(draped);
    Node* copy = AddMesh(app.scene, "copy", sheet);
    copy->AddModifier(static_cast<Modifier*>(RemapDir().CloneRef(draped->TopModifier())));
    EXPECT_NE(copy->TopModifier()->GetParamBlock(0), draped->TopModifier()->GetParamBlock(0));

    ChunkWriter writer;
    ASSERT_EQ(SaveScene(app.scene, &writer), IO_OK);
    ChunkReader reader(writer.Bytes());
    ASSERT_EQ(LoadScene(app.scene, std::vector{GetBrontelDesc(), GetLandObjectDesc()}, &reader), IO_OK);
    EXPECT_EQ(EvaluatedMesh(app.scene.FindNode("copy")).verts, expected.verts);
}

TEST_F(Draping, IsNeverValidWhileItIsEdited) {
    Node* draped = Drape(sheet, node);
    app.BeginEditing(draped);
    EXPECT_EQ(draped->TopModifier()->LocalValidity(5), NEVER);
    app.EndEditing();
    EXPECT_EQ(draped->TopModifier()->LocalValidity(5), (Interval{5, 5}));
}

}  // namespace
