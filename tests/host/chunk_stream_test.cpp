/*
 * Checks the byte layout of nested chunks, and that a reader tells the end of an open chunk from
 * data that was cut short.
 */
#include "host/driver/chunk_stream.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_view_literals;
using standin::ChunkReader;

constexpr auto kNested =
    "\x02\x01\x08\0\0\0"
    "\x04\x03\x02\0\0\0"
    "\x06\x05"sv;

TEST(Chunks, NestInLittleEndianBytes) {
    standin::ChunkWriter writer;
    const WORD value = 0x0506;
    WriteChunk(&writer, 0x0102, [&] { return WriteChunk(&writer, 0x0304, [&] { return writer.Write(&value, 2); }); });
    EXPECT_EQ(writer.Bytes(), kNested);
}

TEST(Chunks, AreReadNoFurtherThanTheOpenOne) {
    // The second copy leaves bytes to read, so each IO_END below comes from the bounds of the open
    // chunk, not from the end of the data.
    const std::string twice = std::string(kNested) + std::string(kNested);
    ChunkReader reader(twice);
    ASSERT_EQ(reader.OpenChunk(), IO_OK);
    ASSERT_EQ(reader.OpenChunk(), IO_OK);
    EXPECT_EQ(reader.CurChunkID(), 0x0304);
    DWORD tooWide = 7;
    // Four bytes are asked for where two remain; the read fails as a whole and leaves the target
    // as it was.
    EXPECT_EQ(reader.Read(&tooWide, sizeof tooWide), IO_END);
    EXPECT_EQ(tooWide, 7);
    reader.CloseChunk();
    EXPECT_EQ(reader.CurChunkID(), 0x0102);
    EXPECT_EQ(reader.OpenChunk(), IO_END);
}

TEST(Chunks, CutShortAreAnErrorRatherThanTheEnd) {
    for (std::size_t size = 1; size < kNested.size(); ++size) {
        EXPECT_EQ(ChunkReader(kNested.substr(0, size)).OpenChunk(), IO_ERROR) << size;
    }
}

}  // namespace
