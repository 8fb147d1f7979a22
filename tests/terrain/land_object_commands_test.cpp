/*
 * Checks the commands that build a terrain's surface, its strip mapping and its strip outlines,
 * called on the object without the panel. The fixture prepares contours and one strip; the tests
 * change nodes or parameters, run a command and compare the saved bytes, the drawn viewport and
 * the height at the origin with what was there before. A refused command or a failed allocation
 * has to keep the old state and put a sentence on the prompt line. A cancelled generation stores a
 * partial but sound mesh, and a failed load leaves the terrain empty.
 */
#include <functional>

#include "generation/refusals.h"
#include "host/driver/chunk_stream.h"
#include "support/failing_new.h"
#include "support/mesh_checker.h"
#include "support/terrain_fixture.h"

namespace {

using namespace standin;

class Commands : public TerrainTest {
protected:
    Commands() {
        pblock->SetValue(kIterations, 0, 4);
        // UpdateUVWMapping uses the node's transform only while the node is selected.
        node->SetSelected(true);
        PickShape(kStripNode, {OpenLine({{-60, 0}, {60, 0}})});
        pblock->SetValue(kStripZone, 0, 50.0f);
        Pick(kSplineNode, contours);
    }

    // The bytes cover the generated data but not the parameters: TheOutlineIsRebuiltWithoutTheMesh
    // changes kStripZone between two saves that must be equal.
    std::string Saved() {
        ChunkWriter writer;
        land->Save(&writer);
        return writer.Bytes();
    }

    // The pixels are copied out because DrawViewport returns a reference, and the result is
    // compared with later drawings.
    std::vector<COLORREF> Drawn() {
        const Image& picture = app.DrawViewport();
        std::vector<COLORREF> pixels;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) pixels.push_back(picture.Pixel(x, y));
        }
        return pixels;
    }

    float Summit() const { return land->GetHeightAt({}); }

    // Initialised before the constructor's body, which picks it. The tests keep it at hand to lift
    // the hill.
    Node* contours = AddShape(app.scene, "contours", HillContours());
};

Matrix3 Scaling(float factor) {
    Matrix3 tm;
    tm.Scale({factor, 1, 1});
    return tm;
}

TEST_F(Commands, GenerateASurfaceThatStaysWithTheSplinesWhereverItsNodeIs) {
    EXPECT_EQ(Summit(), 0);
    land->GenerateSurface();
    const Mesh inPlace = EvaluatedMesh(node);
    EXPECT_TRUE(IsSoundMesh(inPlace));
    EXPECT_EQ(inPlace.maps.size(), 3);
    EXPECT_EQ(inPlace.getNormals().size(), inPlace.verts.size());
    const float summit = Summit();
    EXPECT_NEAR(summit, 47, 5);

    node->SetSelected(false);
    node->SetTransform(TransMatrix({300, 0, 10}));
    land->GenerateSurface();
    EXPECT_EQ(Summit(), 0);
    // The surface stays in place in the world, so in the space of a node at (300, 0, 10) the hill
    // stands at x = -300 and is 10 lower. The node is found although it is not selected.
    EXPECT_NEAR(land->GetHeightAt({-300, 0}), summit - 10, 1e-3);

    // The clone belongs to no node, so no transform applies and the summit is back at the origin
    // with its full height.
    const Ref<LandObject> withoutNode(static_cast<LandObject*>(RemapDir().CloneRef(land)));
    withoutNode->GenerateSurface();
    EXPECT_EQ(withoutNode->GetHeightAt({}), summit);
    EXPECT_EQ(app.Prompt(), "");
}

TEST_F(Commands, GenerateStripsThatStayWithTheirSplinesWhereverTheNodeIs) {
    land->GenerateSurface();
    const Mesh inPlace = EvaluatedMesh(node);
    Matrix3 tm = Scaling(2);
    tm.RotateZ(1);
    node->SetTransform(tm);
    land->GenerateSurface();

    const Mesh turned = EvaluatedMesh(node);
    ASSERT_EQ(turned.maps.at(2).tf, inPlace.maps.at(2).tf);
    // Without a strip in reach the channel has one texture vertex per mesh vertex, so a larger
    // count proves that the strip was mapped and that the loop does not compare zeros.
    ASSERT_GT(turned.maps.at(2).tv.size(), turned.verts.size());
    for (std::size_t i = 0; i < turned.maps.at(2).tv.size(); ++i) {
        ASSERT_LT(Length(turned.maps.at(2).tv[i] - inPlace.maps.at(2).tv[i]), 1e-3) << i;
    }
}

TEST_F(Commands, UpdateUsesTheTransformOfTheSelectedNodeOnly) {
    land->GenerateSurface();
    const Mesh generated = EvaluatedMesh(node);
    node->SetTransform(TransMatrix({0, 1000, 0}));
    land->UpdateUVWMapping(0);
    // The mesh has moved 1000 away from the strip's spline, which stayed behind, so each vertex
    // falls back to a zero coordinate.
    EXPECT_EQ(EvaluatedMesh(node).maps[2].tv, std::vector<UVVert>(generated.verts.size()));

    // With nothing selected no transform is applied, so the mapping comes out as if the node had
    // never moved.
    node->SetSelected(false);
    land->UpdateUVWMapping(0);
    EXPECT_EQ(EvaluatedMesh(node).maps, generated.maps);
}

TEST_F(Commands, TheOutlineIsRebuiltWithoutTheMesh) {
    node->SetTransform(TransMatrix({5, 10, 0}));
    land->GenerateSurface();
    const std::string saved = Saved();
    const auto narrow = Drawn();
    pblock->SetValue(kStripZone, 0, 80.0f);
    land->BuildStripOutlines();
    const auto wide = Drawn();
    EXPECT_TRUE(wide != narrow);
    EXPECT_TRUE(Saved() == saved);

    // A mapping update with the same zone must end with the same outline that BuildStripOutlines
    // drew alone.
    land->UpdateUVWMapping(0);
    EXPECT_TRUE(Drawn() == wide);
}

TEST_F(Commands, ARefusalLeavesEverythingAsItWas) {
    land->GenerateSurface();
    const std::string saved = Saved();
    const auto drawn = Drawn();
    const float summit = Summit();
    // A refused command that rebuilt the outline after all would show this wider zone in the
    // drawing.
    pblock->SetValue(kStripZone, 0, 80.0f);
    const auto expectRefusal = [&](const char* sentence) {
        EXPECT_EQ(app.Prompt(), sentence);
        EXPECT_FALSE(app.InProgress());
        // Clearing the prompt keeps the next refusal from passing on an old sentence. The
        // transform is reset because the reference drawing was made with the identity.
        app.ReplacePrompt("");
        node->SetTransform({});
        EXPECT_TRUE(Saved() == saved && Drawn() == drawn && Summit() == summit) << sentence;
    };

    // The second scale is not zero, but its inverse is 1e38, and the strip's end at 60 times that
    // is beyond the float limit of about 3.4e38. It is refused like zero.
    for (const float scale : {0.0f, 1e-38f}) {
        node->SetTransform(Scaling(scale));
        land->GenerateSurface();
        expectRefusal(refusal::kFlatTransform);
    }
    node->SetTransform(Scaling(0));
    land->UpdateUVWMapping(0);
    land->BuildStripOutlines();
    expectRefusal(refusal::kFlatTransform);

    pblock->SetValue(kSplineNode, 0, static_cast<INode*>(nullptr));
    land->GenerateSurface();
    expectRefusal(refusal::kNoSplines);
}

TEST_F(Commands, ASuccessTakesAnEarlierRefusalOffThePromptLine) {
    const std::function<void()> commands[] = {[&] { land->GenerateSurface(); }, [&] { land->UpdateUVWMapping(0); },
                                              [&] { land->BuildStripOutlines(); }};
    for (const auto& command : commands) {
        // Scale 0 leaves a refusal on the prompt line, and the run with scale 1 has to take it
        // off. GenerateSurface comes first, so the other two commands have a surface to work on.
        for (const float scale : {0.0f, 1.0f}) {
            node->SetTransform(Scaling(scale));
            command();
            EXPECT_EQ(app.Prompt(), scale == 0 ? refusal::kFlatTransform : "") << &command - commands;
        }
    }
}

TEST_F(Commands, InsertsThatFailAreReportedAndLeftOut) {
    land->GenerateSurface();
    const Mesh plain = EvaluatedMesh(node);
    // The lift tells a new surface from the old one: the failed insert is left out, but the rest
    // is generated and the top rises by 20.
    contours->SetTransform(TransMatrix({0, 0, 20}));
    PickShape(kInsertNode, {Oblong({0, 0}, {3e38f, 10})});
    land->GenerateSurface();
    EXPECT_EQ(app.Prompt(), refusal::kInsertsFailed);
    EXPECT_NEAR(EvaluatedMesh(node).getBoundingBox().pmax.z, plain.getBoundingBox().pmax.z + 20, 1);
}

TEST_F(Commands, AFailedAllocationLeavesEverythingAsItWas) {
    land->GenerateSurface();
    std::string saved = Saved();
    float summit = Summit();
    const auto expectUnchanged = [&] {
        EXPECT_EQ(app.Prompt(), refusal::kOutOfMemory);
        EXPECT_FALSE(app.InProgress());
        EXPECT_TRUE(Saved() == saved && Summit() == summit);
    };

    contours->SetTransform(TransMatrix({0, 0, 20}));
    // A platform that is a terrain takes memory to convert.
    auto* pad = new LandObject;
    // Writing through the render mesh gives the pad a surface without generating one.
    BOOL needDelete = FALSE;
    *pad->GetRenderMesh(0, nullptr, nullptr, needDelete) = Quad({40, 40, 30}, {70, 40, 30}, {70, 70, 30}, {40, 70, 30});
    Pick(kPlatformNode, app.scene.AddNode("pad", pad));
    PickShape(kInsertNode, {Oblong({-50, -50}, {-20, -20})});
    // The first function is the command, the second the check after a failure. The last run has to
    // succeed, since the line below expects the lifted hill.
    FailAllocations([&] { land->GenerateSurface(); }, expectUnchanged);
    EXPECT_NEAR(Summit(), summit + 20, 2);

    // The check captures these two by reference, so assigning them moves its baseline to the new
    // surface.
    saved = Saved();
    summit = Summit();
    pblock->SetValue(kGlobalWidth, 0, 3.0f);
    FailAllocations([&] { land->UpdateUVWMapping(0); }, expectUnchanged);
    EXPECT_TRUE(Saved() != saved);
}

TEST_F(Commands, AFailedAllocationFailsALoad) {
    land->GenerateSurface();
    const std::string saved = Saved();
    const float summit = Summit();
    // After one load the reader has all the memory that it needs, and only the terrain's allocations are left to fail.
    const ChunkReader unread(saved);
    ChunkReader reader = unread;
    IOResult result = land->Load(&reader);
    FailAllocations(
        [&] {
            reader = unread;
            result = land->Load(&reader);
        },
        [&] {
            EXPECT_EQ(result, IO_ERROR);
            // Unlike a failed command, a failed load does not bring back what was there before.
            EXPECT_TRUE(EvaluatedMesh(node).faces.empty());
            EXPECT_EQ(Summit(), 0);
        });
    EXPECT_EQ(result, IO_OK);
    EXPECT_EQ(Summit(), summit);
}

TEST_F(Commands, ACancelledGenerationStoresWhatItHasSoFar) {
    pblock->SetValue(kIterations, 0, 6);
    int reports = 0, cancelAt = -1;
    app.onProgress = [&](const std::string& /*caption*/, int /*percent*/) {
        // With cancelAt at -1 nothing is cancelled and the run only counts its reports. With 3,
        // reports 0 to 2 clear the flag, also one left by the run before, and the fourth sets it.
        app.SetCancel(reports++ >= cancelAt && cancelAt >= 0);
    };
    land->GenerateSurface();
    const std::string whole = Saved();

    const int total = reports;
    // The step keeps the test to 20 runs at most: 100 reports give a step of 6 and 17 runs.
    for (cancelAt = 0; cancelAt < total; cancelAt += 1 + total / 20) {
        reports = 0;
        land->GenerateSurface();
        EXPECT_TRUE(IsSoundMesh(EvaluatedMesh(node))) << cancelAt;
        // Only a cancel at the first report must change the result; a later one may come when the
        // mesh is already as it will be.
        EXPECT_TRUE(cancelAt > 0 || Saved() != whole);
        EXPECT_FALSE(app.InProgress());
        EXPECT_EQ(app.Prompt(), "");
    }
}

}  // namespace
