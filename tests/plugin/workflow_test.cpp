// A landscape made from start to finish with the mouse and the keyboard, in a module loaded from its file.

#include <gtest/gtest.h>

#include "support/loaded_module.h"
#include "support/mesh_checker.h"
#include "support/open_rollout.h"
#include "support/scenery.h"

using namespace standin;

namespace {

constexpr int kIterationsEdit = 1088;
// The splines, platforms and inserts rollouts each have an edit field with this ID, so the rollout
// object decides which one is meant.
constexpr int kMaterialIdEdit = 1119;
constexpr int kStripChannelEdit = 1125;
constexpr int kStripWidthEdit = 1127;

constexpr float kPadHeight = 30;

class Workflow : public testing::Test, public LoadedModule, public TerrainRollouts {
protected:
    // LoadedModule comes before TerrainRollouts in the list of bases, so app is already
    // constructed when it is passed on.
    Workflow() : TerrainRollouts(app) {}

    static double AreaOfMaterial(const Mesh& mesh, int id) {
        double area = 0;
        // Faces number their materials from 0 and the rollouts from 1: a typed 9 is stored as 8.
        for (const Face& face : mesh.faces) area += face.getMatID() + 1 == id ? PlanArea(mesh, face) : 0;
        return area;
    }
};

TEST_F(Workflow, FromContoursToADrapedPath) {
    AddShape(app.scene, "contours", HillContours());
    AddMesh(app.scene, "pad",
            Quad({25, -15, kPadHeight}, {65, -15, kPadHeight}, {65, 15, kPadHeight}, {25, 15, kPadHeight}));
    // The areas matter below: the field is 10 by 20, or 200, and the well is 10 by 10, or 100.
    AddShape(app.scene, "field", {Oblong({-85, -85}, {-75, -65})});
    AddShape(app.scene, "well", {Oblong({75, 80}, {85, 90})});
    AddShape(app.scene, "road", {OpenLine({{-90, 90, 0}, {-40, 60, 0}, {0, 60, 0}})});
    Node* path = AddMesh(app.scene, "path", Quad({40, -3, 0}, {50, -3, 0}, {50, 3, 0}, {40, 3, 0}));

    Node* land = app.CreateWithMouse(Class(GEOMOBJECT_CLASS_ID), app.viewport.Project({0, 0, 0}),
                                     app.viewport.Project({150, 0, 0}));
    app.BeginEditing(land);
    parameters.Enter(kIterationsEdit, "8");
    splines.Add({{100, 0, 0}});
    splines.Enter(kMaterialIdEdit, "9");
    platforms.Add({{25, -15, kPadHeight}});
    platforms.Enter(kMaterialIdEdit, "5");
    const int redraws = app.RedrawRequests();
    parameters.Press("Generate Surface");
    EXPECT_GT(app.RedrawRequests(), redraws);

    Mesh mesh = EvaluatedMesh(land);
    ASSERT_TRUE(IsSoundMesh(mesh));
    const double wholeArea = PlanArea(mesh);
    EXPECT_GE(wholeArea, 200 * 200);
    EXPECT_GT(AreaOfMaterial(mesh, 9), wholeArea / 2);
    // The pad spans 65 - 25 = 40 by 30, or 1200. Its area may be 400 out, while the inserts' areas
    // are checked to 0.1.
    EXPECT_NEAR(AreaOfMaterial(mesh, 5), 40 * 30, 400);
    for (const Point3 vertex : mesh.verts) {
        // Within 10 units of the pad's centre, (45, 0), a vertex is clear of the pad's edges,
        // which are 20 and 15 away.
        if (Length(Point2{vertex.x - 45, vertex.y}) > 10) continue;
        EXPECT_NEAR(vertex.z, kPadHeight, 0.05);
    }

    // The well is picked second, and made a hole after it has been moved up.
    inserts.Add({{-85, -85, 0}, {85, 90, 0}});
    // No line has been clicked yet, and the ID goes to the field: material 7 is later found on an
    // area of 200.
    inserts.Press("Set ID");
    inserts.Enter(kMaterialIdEdit, "7");
    inserts.ClickLine(1);
    inserts.Press("UP");
    inserts.Press("Hole");
    strips.Add({{-90, 90, 0}});
    strips.Enter(kStripWidthEdit, "12");
    parameters.Press("Generate Surface");

    mesh = EvaluatedMesh(land);
    ASSERT_TRUE(IsSoundMesh(mesh));
    EXPECT_NEAR(PlanArea(mesh), wholeArea - 10 * 10, 0.1);
    EXPECT_NEAR(AreaOfMaterial(mesh, 7), 10 * 20, 0.1);
    EXPECT_TRUE(mesh.maps.contains(2));

    // A new channel takes effect when "Update" is pressed, not when it is typed.
    strips.Enter(kStripChannelEdit, "4");
    EXPECT_FALSE(EvaluatedMesh(land).maps.contains(4));
    strips.Press("Update");
    EXPECT_TRUE(EvaluatedMesh(land).maps.contains(4));

    ASSERT_TRUE(path->AddModifier(static_cast<Modifier*>(Class(WSM_CLASS_ID).Create(FALSE))));
    app.BeginEditing(path);
    const OpenRollout drape(app, "Param");
    drape.Press("OnRunDriving");
    // The drag gave the land a size of 150, so this point is on the right side of its outline.
    app.ClickViewport(app.viewport.Project({150, 0, 0}));
    PumpMessages();
    EXPECT_TRUE(drape.Item(land->GetName()));
    const Mesh draped = EvaluatedMesh(path);
    ASSERT_EQ(draped.getNumVerts(), 4);
    // The hill alone is 5 lower at the path's far end. The smoothed surface bulges a little between its vertices.
    for (const Point3 vertex : draped.verts) EXPECT_NEAR(vertex.z, kPadHeight, 1);
    EXPECT_EQ(app.Prompt(), "");
}

}  // namespace
