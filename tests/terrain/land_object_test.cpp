/*
 * Checks how a terrain object behaves towards the host: defaults, conversion, cloning, storage,
 * placing with the mouse, drawing, hit testing and bounds. Instead of generating a surface, the
 * tests load a quad from chunks they write themselves, which gives the object a small known mesh
 * beside its icon. They then move or colour the node and read the result back from pixels, picks
 * and boxes. Damaged or shortened data must fail to load and leave no chunk open.
 */
#include "host/driver/chunk_stream.h"
#include "host/mesh_objects.h"
#include "support/terrain_fixture.h"

namespace {

using namespace standin;

constexpr ChunkID kMeshChunk = 0x000A;

class Land : public TerrainTest {
protected:
    // A terrain's data, with a chunk that it does not know before its mesh.
    static std::string Stored(const Mesh& mesh) {
        ChunkWriter writer;
        // The unknown chunk comes first, so a loader that stops at it instead of skipping it would
        // never reach the mesh.
        WriteChunk(&writer, 0x7777, [&] { return writer.Write("other", 5); });
        WriteChunk(&writer, kMeshChunk, [&] { return mesh.Save(&writer); });
        return writer.Bytes();
    }

    IOResult Load(std::string_view bytes) {
        ChunkReader reader(bytes);
        const IOResult result = land->Load(&reader);
        // Checked on failed loads too: an error in the middle of a chunk must not leave it open.
        EXPECT_EQ(reader.OpenChunks(), 0);
        return result;
    }

    INode* PickAt(float x, float y) { return app.PickNode(nullptr, app.viewport.Project({x, y, 0}), nullptr); }

    // Whether the last drawing has a line within a pixel of the point, and mostly of one channel of the colour.
    bool ShowsRedAt(Point3 point) {
        const IPoint2 at = app.viewport.Project(point);
        for (int i = 0; i < 9; ++i) {
            // The index walks a block of 3 by 3 pixels, column i % 3 and row i / 3: i = 5 is the
            // pixel to the right of the point.
            const COLORREF color = app.viewport.Picture().Pixel(at.x - 1 + i % 3, at.y - 1 + i / 3);
            // Red above twice the blue still accepts a line that is blended with its background,
            // but no grey, where the two are equal.
            if (GetRValue(color) > 2 * GetBValue(color)) return true;
        }
        return false;
    }

    // From 120 to 180 the patch lies clear of the icon, whose sides are at 100, so drawing and
    // picking can tell them apart.
    const Mesh patch = Quad({120, 120, 1}, {180, 120, 2}, {180, 180, 3}, {120, 180, 4});
};

TEST_F(Land, StartsWithItsDefaults) {
    const Ref<LandObject> fresh(new LandObject);
    IParamBlock2* block = fresh->GetParamBlockByID(0);
    EXPECT_EQ(block->GetInt(kIterations), 10);
    // The last slot is read to show that the defaults reach the whole table.
    EXPECT_EQ(block->GetFloat(kSlopeUp, 0, kSlotCount - 1), 45);
    EXPECT_EQ(block->GetInt(kSlopeDownId, 0, kSlotCount - 1), 4);
    EXPECT_EQ(block->GetINode(kStripNode, 0, kSlotCount - 1), nullptr);
    EXPECT_EQ(fresh->GetParamBlockByID(1), nullptr);
    EXPECT_EQ(fresh->ObjectValidity(0), FOREVER);
}

TEST_F(Land, ConvertsToCopiesOfItsMesh) {
    ASSERT_EQ(Load(Stored(patch)), IO_OK);
    // A request for a mappable object is also answered with a triangle object.
    for (const Class_ID type : {triObjectClassID, mapObjectClassID}) {
        const Ref<TriObject> triangles(dynamic_cast<TriObject*>(land->ConvertToType(0, type)));
        EXPECT_EQ(triangles->mesh.faces, patch.faces);
    }
    const Ref<PolyObject> polygons(dynamic_cast<PolyObject*>(land->ConvertToType(0, polyObjectClassID)));
    EXPECT_EQ(polygons->mm.f.size(), 2);
    // The two triangles have four outer sides and share one diagonal, which makes five edges.
    EXPECT_EQ(polygons->mm.e.size(), 5);
    EXPECT_EQ(land->ConvertToType(0, LandObject::kClassId), nullptr);

    std::vector<Class_ID> types;
    std::vector<CStr> names;
    land->GetCollapseTypes(types, names);
    EXPECT_EQ(types, (std::vector{triObjectClassID, polyObjectClassID}));
}

TEST_F(Land, ClonesItsSettingsButNotItsMesh) {
    ASSERT_EQ(Load(Stored(patch)), IO_OK);
    PickShape(kSplineNode, HillContours());
    const Ref<LandObject> clone(static_cast<LandObject*>(RemapDir().CloneRef(land)));
    EXPECT_NE(clone->GetParamBlock(0), pblock);
    EXPECT_EQ(clone->GetParamBlock(0)->GetINode(kSplineNode), pblock->GetINode(kSplineNode));
    // Starting at -1 catches a PolygonCount that does not write its results.
    int faces = -1, verts = -1;
    clone->PolygonCount(0, faces, verts);
    EXPECT_EQ(faces, 0);
    EXPECT_EQ(verts, 0);
}

TEST_F(Land, ReportsAFailedSave) {
    ASSERT_EQ(Load(Stored(patch)), IO_OK);
    ChunkWriter fullDisk(20);
    EXPECT_EQ(land->Save(&fullDisk), IO_ERROR);
    // A write that fails in the middle must not keep Save from closing the chunks it has opened.
    EXPECT_EQ(fullDisk.OpenChunks(), 0);
}

TEST_F(Land, ReportsDataThatIsCutShort) {
    ChunkWriter writer;
    ASSERT_EQ(Load(Stored(patch)), IO_OK);
    ASSERT_EQ(land->Save(&writer), IO_OK);
    // The cut goes through each length from one byte to one short of the whole, so it falls into
    // chunk headers as well as into mesh data.
    for (std::size_t size = 1; size < writer.Bytes().size(); ++size) {
        EXPECT_EQ(Load(writer.Bytes().substr(0, size)), IO_ERROR) << size;
    }
}

TEST_F(Land, IsLeftEmptyByADamagedMesh) {
    ASSERT_EQ(Load(Stored(patch)), IO_OK);
    Mesh damaged = patch;
    // The patch has vertices 0 to 3, so 4 is the first index out of range.
    damaged.faces[1].v[2] = 4;
    EXPECT_EQ(Load(Stored(damaged)), IO_ERROR);
    // The good mesh of the first load is gone as well; nothing of either remains.
    EXPECT_EQ(EvaluatedMesh(node).getNumVerts(), 0);
}

TEST_F(Land, IsPlacedWithTheMouse) {
    // The mouse goes down and up at the same place, so the drag gives no size; the icon gets 10
    // instead of 0.
    const Node* clicked = app.CreateWithMouse(*GetLandObjectDesc(), {100, 100}, {100, 100});
    EXPECT_EQ(app.scene.Nodes().back(), clicked);
    EXPECT_EQ(app.scene.Nodes().back()->GetObjectRef()->GetParamBlock(0)->GetFloat(kDummySize), 10);
    Matrix3 tm;
    CreateMouseCallBack* callback = land->GetCreateMouseCallBack();
    EXPECT_EQ(callback->proc(&app.viewport, MOUSE_ABORT, 1, 0, {}, tm), CREATE_ABORT);

    // Without a block there is no size to set, but still a place.
    land->DeleteReference(0);
    EXPECT_EQ(callback->proc(&app.viewport, MOUSE_POINT, 0, 0, app.viewport.Project({10, 20, 0}), tm), CREATE_CONTINUE);
    EXPECT_EQ(callback->proc(&app.viewport, MOUSE_POINT, 1, 0, {}, tm), CREATE_STOP);
    EXPECT_EQ(tm, TransMatrix({10, 20, 0}));
}

TEST_F(Land, DrawsItsIconInItsWireColourUnlessItIsTinyOrSelected) {
    node->SetWireColor(RGB(255, 0, 0));
    app.DrawViewport();
    // The square's sides, and an inner point of each of the seven curves.
    for (const Point3 point : {Point3{0, 100},
                               {0, -100},
                               {100, 50},
                               {-100, -90},
                               {9, 76},
                               {-25, 73},
                               {-71, -3},
                               {-88, 10},
                               {-18, 19},
                               {1, -2},
                               {43, -19}}) {
        EXPECT_TRUE(ShowsRedAt(point)) << point.x << ", " << point.y;
    }
    // A point inside the square but off the curves, which a filled icon would colour.
    EXPECT_FALSE(ShowsRedAt({70, -30}));

    node->SetSelected(true);
    app.DrawViewport();
    EXPECT_FALSE(ShowsRedAt({0, 100}));

    // An icon this small cannot be hit, not even at its centre.
    pblock->SetValue(kDummySize, 0, 0.05f);
    EXPECT_EQ(PickAt(0, 0), nullptr);
}

TEST_F(Land, DrawsItsMeshWhereItsNodeIs) {
    ASSERT_EQ(Load(Stored(patch)), IO_OK);
    node->SetWireColor(RGB(255, 0, 0));
    node->SetTransform(TransMatrix({-30, -10, 0}));
    app.DrawViewport();
    // Moved by -30, the patch's right side goes from x = 180 to 150, so the point at 180 checks
    // that nothing is left at the old place.
    EXPECT_TRUE(ShowsRedAt({150, 140, 0}));
    EXPECT_FALSE(ShowsRedAt({180, 150, 0}));
}

TEST_F(Land, IsHitOnItsIconOrItsMesh) {
    ASSERT_EQ(Load(Stored(patch)), IO_OK);
    // The first point is on the icon's side, the second within the patch, and the third on
    // neither.
    EXPECT_EQ(PickAt(100, 50), node);
    EXPECT_EQ(PickAt(165, 135), node);
    EXPECT_EQ(PickAt(150, 50), nullptr);

    Node* above = AddMesh(app.scene, "above", patch);
    above->SetTransform(TransMatrix({0, 0, 5}));
    // The same patch wins the pick when it is 5 higher and loses it when it is 5 lower, which
    // needs the terrain's hit to carry its depth.
    EXPECT_EQ(PickAt(165, 135), above);
    above->SetTransform(TransMatrix({0, 0, -5}));
    EXPECT_EQ(PickAt(165, 135), node);
}

TEST_F(Land, BoundsItsIconAndItsMesh) {
    ASSERT_EQ(Load(Stored(patch)), IO_OK);
    pblock->SetValue(kDummySize, 0, 50.0f);
    node->SetTransform(TransMatrix({1, 2, 3}));
    node->EvalWorldState(0);
    Box3 local, world;
    land->GetLocalBoundBox(0, node, &app.viewport, local);
    land->GetWorldBoundBox(0, node, &app.viewport, world);
    // The lower corner comes from the icon and the upper from the mesh: (180, 180, 4) moved by (1,
    // 2, 3) is (181, 182, 7).
    EXPECT_EQ(local.pmin, (Point3{-50, -50, 0}));
    EXPECT_EQ(world.pmax, (Point3{181, 182, 7}));
}

}  // namespace
