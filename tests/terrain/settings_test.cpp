// A terrain's settings in the host's care: in its parameter block, and in a scene file.

#include "host/driver/chunk_stream.h"
#include "host/driver/scene_file.h"
#include "support/terrain_fixture.h"

namespace {

using namespace standin;
using ParamBlock = TerrainTest;

TEST_F(ParamBlock, LimitsNumbersAndRefusesWhatIsNone) {
    pblock->SetValue(kSlopeUp, 0, 100.0f, 3);
    EXPECT_FALSE(pblock->SetValue(kSlopeUp, 0, NAN, 3));
    EXPECT_EQ(pblock->GetFloat(kSlopeUp, 0, 3), 85);
    EXPECT_EQ(pblock->GetFloat(kSlopeUp, 0, 2), 45);
}

TEST_F(ParamBlock, RunsFromKeyToKey) {
    pblock->SetValue(kGlobalWidth, 100, 30.0f);
    pblock->SetValue(kGlobalWidth, 200, 30.0f);
    const struct {
        TimeValue t;
        float value;
        Interval valid;
    } cases[] = {
        {-5, 10, {FOREVER.start, 0}}, {25, 15, {25, 25}}, {150, 30, {100, 200}}, {300, 30, {200, FOREVER.end}}};
    for (const auto& c : cases) {
        float value = 0;
        Interval valid = FOREVER;
        pblock->GetValue(kGlobalWidth, c.t, value, valid);
        EXPECT_EQ(value, c.value) << c.t;
        EXPECT_EQ(valid, c.valid) << c.t;
    }
}

TEST_F(ParamBlock, ForgetsADeletedNodeAndRefusesItsOwn) {
    Node* shape = AddShape(app.scene, "shape", {});
    Pick(kSplineNode, shape);
    Pick(kInsertNode, shape);
    app.scene.DeleteNode(shape);
    EXPECT_EQ(pblock->GetINode(kSplineNode), nullptr);
    EXPECT_EQ(pblock->GetINode(kInsertNode), nullptr);
    EXPECT_FALSE(pblock->SetValue(kPlatformNode, 0, node));
}

TEST_F(ParamBlock, DoesNotCarryTheHandleRequestToAnotherNode) {
    auto* other = new LandObject;
    app.scene.AddNode("other", other);
    other->GetParamBlock(0)->SetValue(kPlatformNode, 0, node);
    ULONG handle = 0;
    land->NotifyDependents(FOREVER, reinterpret_cast<PartID>(&handle), REFMSG_GET_NODE_HANDLE);
    EXPECT_EQ(handle, node->GetHandle());
}

class SceneFile : public TerrainTest {
protected:
    SceneFile() {
        pblock->SetValue(kPlatformNode, 0, AddMesh(app.scene, "pad", Quad({0, 0}, {1, 0}, {1, 1}, {0, 1})), 7);
        pblock->SetValue(kSlopeUp, 0, 30.0f, 7);
        pblock->SetValue(kGlobalAngle, 10, 90.0f);
        PickShape(kSplineNode, {Oblong({0, 0}, {2, 1}), OpenLine({{1, 2, 3}})});
        node->SetTransform(TransMatrix({1, 2, 3}));
    }

    std::string Save() {
        ChunkWriter writer;
        EXPECT_EQ(SaveScene(app.scene, &writer), IO_OK);
        return writer.Bytes();
    }

    IOResult Load(std::string_view bytes) {
        ChunkReader reader(bytes);
        return LoadScene(app.scene, {GetLandObjectDesc()}, &reader);
    }
};

TEST_F(SceneFile, RestoresNodesValuesAndLinks) {
    const std::string bytes = Save();
    ASSERT_EQ(Load(bytes), IO_OK);
    IParamBlock2* loaded = app.scene.FindNode("land")->GetObjectRef()->GetParamBlock(0);
    EXPECT_EQ(loaded->GetINode(kPlatformNode, 0, 7), app.scene.FindNode("pad"));
    EXPECT_EQ(loaded->GetFloat(kSlopeUp, 0, 7), 30);
    EXPECT_EQ(loaded->GetFloat(kGlobalAngle, 5), 45);
    EXPECT_EQ(Save(), bytes);
}

TEST_F(SceneFile, ReportsAFailedWrite) {
    for (std::size_t capacity = 0, size = Save().size(); capacity < size - kChunkHeaderSize; capacity += 97) {
        ChunkWriter writer(capacity);
        EXPECT_EQ(SaveScene(app.scene, &writer), IO_ERROR) << capacity;
        EXPECT_EQ(writer.OpenChunks(), 0) << capacity;
    }
}

TEST_F(SceneFile, RefusesEveryTruncation) {
    const std::string bytes = Save();
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ASSERT_EQ(Load(std::string_view(bytes).substr(0, size)), IO_ERROR) << size;
    }
    EXPECT_TRUE(app.scene.Nodes().empty());
}

TEST_F(SceneFile, RefusesAnUnknownClass) {
    const std::string bytes = Save();
    ChunkReader reader(bytes);
    EXPECT_EQ(LoadScene(app.scene, {}, &reader), IO_ERROR);
    EXPECT_TRUE(app.scene.Nodes().empty());
}

}  // namespace
