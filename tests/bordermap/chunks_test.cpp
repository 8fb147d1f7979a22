/*
 * Tests how the border map is written to chunks and read back. Saved gives the bytes that the map
 * writes, Chunk and Patched make others from a body written by hand, and Load feeds them to the
 * same map, whose ramp is then compared with a fresh default one. Failures are forced at every
 * length short of the whole, and no chunk may be left open even then. The last test takes a whole
 * scene through the same path, which covers the sub-maps and other references.
 */
#include <cstring>
#include <string>

#include "host/driver/chunk_stream.h"
#include "host/driver/scene_file.h"
#include "support/border_fixture.h"

namespace {

using namespace standin;
using namespace std::literals;

constexpr std::size_t kCountSize = 4;
// 20 bytes of position and base colour, 16 of transparency colour, 10 of flags and falloffs, 32 of
// display colours and 4 of marker flags.
constexpr std::size_t kRecordSize = 82;
// After the position and the two colours: 4 + 16 + 16.
constexpr std::size_t kFlagBytesOffset = 36;

// Each record is its position and base colour; the transparency colour; two flags and two falloffs; the two display
// colours; and the marker's flags.
constexpr std::string_view kDefaultBody =
    "\x03\0\0\0"

    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3F"
    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    "\x01\x01\0\0\0\0\0\0\0\0"
    "\0\0\x80\x3F\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3F\0\0\0\0\0\0\0\0"
    "\x02\0\0\0"

    "\0\0\0\x3F\0\0\0\x3F\0\0\0\x3F\0\0\0\x3F\0\0\x80\x3F"
    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    "\x01\x01\0\0\0\0\0\0\0\0"
    "\0\0\x80\x3F\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3F\0\0\0\0\0\0\0\0"
    "\0\0\0\0"

    "\0\0\x80\x3F\0\0\x80\x3F\0\0\x80\x3F\0\0\x80\x3F\0\0\x80\x3F"
    "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0"
    "\x01\x01\0\0\0\0\0\0\0\0"
    "\0\0\x80\x3F\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x80\x3F\0\0\0\0\0\0\0\0"
    "\0\0\0\0"sv;
static_assert(kDefaultBody.size() == 250);

std::string Chunk(ChunkID id, std::string_view body) {
    ChunkWriter writer;
    WriteChunk(&writer, id, [&] { return writer.Write(body.data(), body.size()); });
    return writer.Bytes();
}

template <typename Value>
std::string Patched(std::string_view bytes, std::size_t offset, Value value) {
    std::string patched(bytes);
    // The type of the value sets how many bytes change: an int replaces four, a WORD two. The
    // caller must keep them inside the string.
    std::memcpy(&patched[offset], &value, sizeof value);
    return patched;
}

class BorderChunks : public BorderTest {
protected:
    std::string Saved() {
        ChunkWriter writer;
        EXPECT_EQ(map->Save(&writer), IO_OK);
        return writer.Bytes();
    }

    IOResult Load(std::string_view bytes, std::size_t readable = std::string::npos) {
        ChunkReader reader(bytes, readable);
        const IOResult result = map->Load(&reader);
        EXPECT_EQ(reader.OpenChunks(), 0);
        return result;
    }

    // The map is not remade between calls, so each result also shows that the markers of the call
    // before were replaced.
    std::vector<RampMarker> LoadBody(std::string_view body) {
        EXPECT_EQ(Load(Chunk(0x4001, body)), IO_OK);
        return map->Ramp().markers;
    }

    const std::vector<RampMarker> defaults = GradientRampData().markers;
};

TEST_F(BorderChunks, TheDefaultRampHasItsExactBytes) {
    EXPECT_TRUE(Saved().starts_with("\x00\x40"sv));
    EXPECT_TRUE(Saved().ends_with(Chunk(0x4001, kDefaultBody)));

    // The default ramp cannot show the order of the fields that have equal values there.
    map->EditRamp([](GradientRampData& ramp) {
        ramp.markers[0].useBaseMap = false;
        ramp.markers[0].inType = FalloffType::Gamma;
        ramp.markers[0].outType = FalloffType::NO;
    });
    // The cleared flag comes first, then the one still set, then the falloffs as four-byte
    // numbers, which differ so that a swap would show.
    EXPECT_NE(Saved().find("\0\x01\x02\0\0\0\x04\0\0\0"sv), std::string::npos);
    EXPECT_EQ(LoadBody(kDefaultBody), defaults);
}

TEST_F(BorderChunks, AFailedWriteIsAnsweredWithEveryChunkClosed) {
    for (std::size_t capacity = 0; capacity < Saved().size(); ++capacity) {
        ChunkWriter writer(capacity);
        EXPECT_EQ(map->Save(&writer), IO_ERROR) << capacity;
        EXPECT_EQ(writer.OpenChunks(), 0) << capacity;
    }
}

TEST_F(BorderChunks, AFileCutShortOrUnreadableFailsAndLeavesTheRamp) {
    const std::string bytes = Saved();
    // A fourth marker makes the ramp differ from the three in the file, so a partial load would
    // show in the count.
    map->EditRamp([](GradientRampData& ramp) { ramp.AddMarker(0.25f, Grey(0)); });
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        // A file that is empty, or that ends just before the ramp's chunk, looks complete. It
        // loads without an error and without touching the ramp.
        const bool betweenChunks = size == 0 || size == bytes.size() - kChunkHeaderSize - kDefaultBody.size();
        EXPECT_EQ(Load(bytes.substr(0, size)), betweenChunks ? IO_OK : IO_ERROR) << size;
        // In a file of full length, a read that fails at the same place is an error even between
        // chunks.
        EXPECT_EQ(Load(bytes, size), IO_ERROR) << size;
        EXPECT_EQ(map->Ramp().markers.size(), 4u) << size;
    }
}

TEST_F(BorderChunks, AShortChunkGivesTheRecordsThatItHolds) {
    for (std::size_t size = 0; size <= kDefaultBody.size(); ++size) {
        SCOPED_TRACE(size);
        const std::vector<RampMarker> markers = LoadBody(kDefaultBody.substr(0, size));
        if (size <= kCountSize) {
            EXPECT_EQ(markers, defaults);
            continue;
        }
        // A record without a position stands at 0, where it is merged with the first.
        const std::size_t whole = (size - kCountSize) / kRecordSize, rest = (size - kCountSize) % kRecordSize;
        // Size 90 is 4 + 82 + 4, one whole record and a position, and gives two markers. Size 88
        // has half a position and gives one.
        ASSERT_EQ(markers.size(), whole + (whole == 0 || rest >= sizeof(float)));
        for (std::size_t i = 0; i < whole; ++i) EXPECT_EQ(markers[i], defaults[i]);
        if (markers.size() == whole) continue;
        // A base colour that is cut short is dropped whole, not filled in part.
        const AColor color = rest >= sizeof(float) + sizeof(AColor) ? defaults[whole].baseColor : AColor{};
        EXPECT_EQ(markers.back(), (RampMarker{.pos = defaults[whole].pos, .baseColor = color}));
    }
}

TEST_F(BorderChunks, DamagedValuesAreMadeSound) {
    EXPECT_EQ(LoadBody(Patched(kDefaultBody, 0, 2)).size(), 2u);
    for (const int count : {0, 4, -1}) EXPECT_EQ(LoadBody(Patched(kDefaultBody, 0, count)), defaults) << count;
    // All three must end up at 0, the position that the first marker has by default.
    for (const float pos : {-3.0f, 0.00005f, NAN})
        EXPECT_EQ(LoadBody(Patched(kDefaultBody, kCountSize, pos)), defaults);
    EXPECT_EQ(LoadBody(Patched(kDefaultBody, kCountSize + 2 * kRecordSize, INFINITY)), defaults);
    // The bytes 0xFE and 0x80 both have their lowest bit clear, yet must load as true.
    EXPECT_EQ(LoadBody(Patched(kDefaultBody, kCountSize + kFlagBytesOffset, WORD{0x80FE})), defaults);
}

TEST_F(BorderChunks, ForeignChunksAreSkipped) {
    map->SetName("rim");
    const std::string bytes = Chunk(0x1234, "before") + Saved() + Chunk(0x4002, "after");
    map->SetName("");
    // Name and ramp are changed after saving, so both must come back from the file.
    map->EditRamp([](GradientRampData& ramp) { ramp.markers.pop_back(); });
    EXPECT_EQ(Load(bytes), IO_OK);
    EXPECT_EQ(map->GetFullName(), "rim (VormexBorder)");
    EXPECT_EQ(map->Ramp().markers, defaults);
}

TEST_F(BorderChunks, ASavedSceneKeepsEachMapWithItsMarkerThoughLoadingSortsAndDrops) {
    const float positions[] = {0.7f, 0.30005f, 0.2f, 0.3f, 0.7f, 1.5f};
    map->EditRamp([&](GradientRampData& ramp) {
        ramp.markers.clear();
        for (const float pos : positions) ramp.markers.push_back({.pos = pos});
    });
    for (int i = 0; i < map->NumSubTexmaps(); ++i) {
        auto* subMap = new GradientEdge;
        subMap->gbufID = i;
        map->SetSubTexmap(i, subMap);
    }
    map->SetOutputLevel(0, 0.5f);
    map->InitSlotType(MAPSLOT_ENVIRON);

    ChunkWriter writer;
    ASSERT_EQ(SaveScene(app.scene, &writer), IO_OK);
    ChunkReader reader(writer.Bytes());
    ASSERT_EQ(LoadScene(app.scene, {GetGradientEdgeDesc()}, &reader), IO_OK);

    Texmap* loaded = app.scene.FindNode("square")->GetMap();
    std::vector<int> origins(loaded->NumSubTexmaps());
    for (int i = 0; i < loaded->NumSubTexmaps(); ++i) origins[i] = loaded->GetSubTexmap(i)->gbufID;
    // Marker i owns sub-maps 2i and 2i + 1. Sorted, marker 2 is at 0.2, 3 at 0.3, 0 at 0.7, and 5
    // is clamped from 1.5 to 1. Marker 1 is merged into 0.3 and marker 4 into the other 0.7, so
    // sub-maps 2, 3, 8 and 9 are gone.
    EXPECT_EQ(origins, (std::vector{4, 5, 6, 7, 0, 1, 10, 11}));
    EXPECT_EQ(loaded->GetParamBlock(0)->GetFloat(kBorderDistance), 10);
    EXPECT_EQ(loaded->GetUVWSource(), UVWSRC_WORLDXYZ);
    auto* output = static_cast<TextureOutput*>(loaded->GetReference(GradientEdge::kOutputRef));
    EXPECT_EQ(output->Filter(Grey(1)).r, 0.5f);
}

}  // namespace
