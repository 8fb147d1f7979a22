/*
 * Shades samples of a square, 100 on a side, whose border ramp is 10 wide, so a sample 2.5 from an
 * edge has level 0.25. Parameters decide which edges count, the nearest of them gives the
 * distance, and the ramp turns that into a colour or a bump. The map keeps edges for each node,
 * colours for each sample and a viewport picture, and several tests check when these are used
 * again and when they are dropped.
 */
#include "host/driver/texture_maker.h"
#include "host/mesh_objects.h"
#include "support/border_fixture.h"
#include "terrain/land_object.h"

namespace {

using namespace standin;

class BorderShading : public BorderTest {
protected:
    Mesh& Square() { return static_cast<TriObject*>(node->GetObjectRef())->mesh; }

    SampleContext sc{node, 0};
};

// Distances ignore the placement. With x scaled by 4, the sample at 97.5 would be 10 away in the
// world and come out white. At 0.0005 the ramp position is 0.00005, near enough to snap to the
// first marker.
TEST_F(BorderShading, ColoursASampleByItsDistanceInTheNodesOwnSpace) {
    Matrix3 placement;
    placement.Scale({4, 2, 1});
    placement.Translate({-16, 8, 0});
    node->SetTransform(placement);
    SampleContext viewed(node, 0, TransMatrix({0, 32, 64}));

    EXPECT_EQ(map->EvalColor(viewed.At({0, 50, 0})), Grey(0));
    EXPECT_EQ(map->EvalColor(viewed.At({0.0005f, 50, 0})), Grey(0));
    EXPECT_EQ(map->EvalColor(viewed.At({97.5f, 50, 0})), Grey(0.25f));
    EXPECT_EQ(map->EvalMono(viewed.At({50, 0, 2.5f})), 0.25f);
    EXPECT_EQ(map->EvalColor(viewed.At({50, 50, 0})), Grey(1));
}

TEST_F(BorderShading, EachParameterReachesItsCondition) {
    // The diagonal is folded by 8 degrees, and lies between material IDs 1 and 3 in one smoothing group.
    Square().verts[1].z = 10;
    for (Face& face : Square().faces) face = {face.v, 1, EDGE_ALL};
    Square().faces[1].setMatID(2);
    // Values stay set, so each check builds on those before it and their order matters. Level 0
    // means that the diagonal counts as an edge.
    const auto diagonalAfter = [&](BorderParam id, auto value) {
        Set(id, value);
        return map->EvalMono(sc.At({50, 50, 0})) == 0;
    };
    EXPECT_FALSE(diagonalAfter(kBorderSelected, TRUE));
    EXPECT_TRUE(diagonalAfter(kBorderMatId, TRUE));
    // From here all conditions in use must hold, and the diagonal is not selected.
    EXPECT_FALSE(diagonalAfter(kBorderConditions, 0));
    EXPECT_TRUE(diagonalAfter(kBorderSelected, FALSE));
    EXPECT_FALSE(diagonalAfter(kBorderMatIdEq, 0));
    // The second ID has no effect until the range is switched on.
    EXPECT_FALSE(diagonalAfter(kBorderMatId2, 3));
    EXPECT_TRUE(diagonalAfter(kBorderMatIdRange, TRUE));
    EXPECT_FALSE(diagonalAfter(kBorderSmooth, TRUE));
    EXPECT_TRUE(diagonalAfter(kBorderSmoothEq, 0));
    EXPECT_FALSE(diagonalAfter(kBorderComplanar, TRUE));
    // The fold is really about 8.05 degrees, so it fails at 8 and passes at 8.1.
    EXPECT_FALSE(diagonalAfter(kBorderAngle, 8.0f));
    EXPECT_TRUE(diagonalAfter(kBorderAngle, 8.1f));
    EXPECT_FALSE(diagonalAfter(kBorderOpen, TRUE));
    // Open edges fail the material condition and the diagonal is not open, so no edge is left and
    // even the rim has the end colour.
    EXPECT_EQ(ColorInside(0), Grey(1));
}

TEST_F(BorderShading, WithNothingToMeasureIsTransparentBlackAndNotCached) {
    const auto expectNothing = [&](SampleContext& context) {
        AColor cached;
        EXPECT_EQ(map->EvalColor(context.At({50, 50, 0})), GradientEdgeDefaultColor);
        EXPECT_EQ(map->EvalNormalPerturb(context), Point3{});
        EXPECT_FALSE(context.GetCache(map, cached));
    };
    Node stranger(999, "not in the scene", 0);
    SampleContext withoutNode(nullptr, 0), ofStranger(&stranger, 0), inEditor(node, 0);
    inEditor.inMtlEditor = true;
    for (SampleContext* context : {&withoutNode, &ofStranger, &inEditor}) expectNothing(*context);
    // So short a distance counts as none. This sample is otherwise valid, so nothing else can
    // explain the result.
    Set(kBorderDistance, 0.000009f);
    expectNothing(sc);
}

TEST_F(BorderShading, TheFilteredColourIsKeptForTheSample) {
    map->gbufID = 7;
    map->SetOutputLevel(0, 2);
    EXPECT_EQ(map->EvalColor(sc.At({2.5f, 50, 0})).r, 0.5f);
    EXPECT_EQ(sc.gbufID, 7);
    map->SetOutputLevel(0, 1);
    // Without a new At, the sample answers from its cache, which still has the output level of 2.
    EXPECT_EQ(map->EvalMono(sc), 0.5f);
    EXPECT_EQ(map->EvalMono(sc.At({2.5f, 50, 0})), 0.25f);
}

TEST_F(BorderShading, TheBumpLeansAwayFromTheEdgeAndIsAlwaysFinite) {
    map->SetOutputLevel(0, 2);
    map->EditRamp([](GradientRampData& ramp) { ramp.markers[0].baseColor = Grey(0.25f); });
    // The right side is 5 away, so the level is 0.5 and the lean is toward -x. The output level
    // does not scale the bump.
    EXPECT_EQ(map->EvalNormalPerturb(sc.At({95, 50, 0})), (Point3{-0.5f, 0, 0.5f}));
    // On the edge itself there is no direction to lean in, so only z remains.
    EXPECT_EQ(map->EvalNormalPerturb(sc.At({0, 50, 0})), (Point3{0, 0, 0.25f}));
    EXPECT_EQ(map->EvalNormalPerturb(sc.At({9000, 50, 0})), (Point3{0, 0, 1}));
    sc.doMaps = FALSE;
    EXPECT_EQ(map->EvalNormalPerturb(sc), Point3{});
}

TEST_F(BorderShading, EdgesAreKeptForEachNodeUntilTheNextUpdate) {
    Node* shape = AddShape(app.scene, "no mesh", {Oblong({0, 0}, {100, 100})});
    EXPECT_EQ(ColorInside(5), Grey(0.5f));
    EXPECT_EQ(map->EvalColor(SampleContext(shape, 0).At({5, 50, 0})), Grey(1));

    // The vertices move without the map being told, so it still measures from the old edges, even
    // at another time. Validity drops them, and x = 5 is then on the rim.
    for (Point3& p : Square().verts) p.x += 5;
    EXPECT_EQ(map->EvalColor(SampleContext(node, 100).At({5, 50, 0})), Grey(0.5f));
    map->Validity(0);
    EXPECT_EQ(ColorInside(5), Grey(0));
}

TEST_F(BorderShading, TheViewportTextureShowsTheRampUntilSomethingChanges) {
    TextureMaker maker(4);
    const auto bottomRow = [&] {
        const Image& picture = TextureMaker::Picture(map->GetActiveTexHandle(0, maker));
        std::vector<int> levels(picture.Width());
        for (int x = 0; x < picture.Width(); ++x) levels[x] = GetGValue(picture.Pixel(x, 3));
        return levels;
    };
    // The picture uses the displayed colours: the third pixel lies at 0.5 but shows 0.49, hence
    // 125.
    EXPECT_EQ(bottomRow(), (std::vector{0, 63, 125, 190}));
    map->EditRamp([](GradientRampData& ramp) { ramp.markers = {{.baseColor = {NAN, 1, 1e30f, 1}}}; });
    // Editing the ramp does not replace the picture. The parameter change below does, although it
    // has no effect on the ramp.
    EXPECT_EQ(bottomRow(), (std::vector{0, 63, 125, 190}));

    pblock->SetValue(kBorderOpen, 0, TRUE);
    EXPECT_EQ(bottomRow(), (std::vector{255, 255, 255, 255}));
    EXPECT_EQ(maker.LivingHandles(), 1);
    map->ActivateTexDisplay(FALSE);
    EXPECT_EQ(maker.LivingHandles(), 0);

    TextureMaker tooSmall(0);
    EXPECT_EQ(map->GetActiveTexHandle(0, tooSmall), 0u);
    // Makes a new handle, so that the map has one to give back when the scene is cleared.
    bottomRow();
    app.scene.Clear();
    EXPECT_EQ(maker.LivingHandles(), 0);
}

TEST_F(BorderShading, ReadsAnyKindOfPolygonObjectAsItIsAtTheSamplesTime) {
    struct SlidingSquare final : PolyObject {
        // The ID is not that of a polygon object, so the map can recognise this one only through
        // IsSubClassOf.
        Class_ID ClassID() override { return {1, 2}; }
        BOOL IsSubClassOf(Class_ID id) override { return id == ClassID() || id == polyObjectClassID; }
        ObjectState Eval(TimeValue t) override {
            const auto west = static_cast<float>(t);
            mm = {};
            mm.AddTri(Quad({west, 0, 0}, {100, 0, 0}, {100, 100, 0}, {west, 100, 0}));
            mm.FillInMesh();
            return {this};
        }
    };
    SampleContext later(app.scene.AddNode("sliding", new SlidingSquare), 20);
    // At time 20 the west side is at x = 20, which is 2.5 away. At time 0 it would be 22.5 away,
    // past the end of the ramp.
    EXPECT_EQ(map->EvalColor(later.At({22.5f, 50, 0})), Grey(0.25f));
}

TEST_F(BorderShading, ReadsTheEdgesOfATerrainThroughItsConversion) {
    auto* land = new LandObject;
    BOOL needDelete = FALSE;
    *land->GetRenderMesh(0, nullptr, nullptr, needDelete) = Square();
    SampleContext onLand(app.scene.AddNode("land", land), 0);
    // Only the outline can count now, so the diagonal leaves the centre white.
    Set(kBorderOpen, TRUE);
    EXPECT_EQ(map->EvalColor(onLand.At({2.5f, 50, 0})), Grey(0.25f));
    EXPECT_EQ(map->EvalColor(onLand.At({50, 50, 0})), Grey(1));
}

}  // namespace
