/*
 * Writes and reads nested chunks in memory. Both sides keep a stack of open chunks: the writer's
 * holds where each body starts, to fill in its length at the end, and the reader's holds where
 * each body ends, to bound every read.
 */
#include "host/driver/chunk_stream.h"

#include <cassert>
#include <cstring>

namespace standin {

void ChunkWriter::BeginChunk(ChunkID id) {
    data.append(reinterpret_cast<const char*>(&id), sizeof id);
    // Room for the length, which is unknown until EndChunk.
    data.append(sizeof(ULONG), '\0');
    bodyStarts.push_back(data.size());
}

void ChunkWriter::EndChunk() {
    assert(!bodyStarts.empty());
    // Counts nested headers too: an inner body of 4 bytes makes an outer body of 10.
    const auto length = static_cast<ULONG>(data.size() - bodyStarts.back());
    std::memcpy(&data[bodyStarts.back() - sizeof length], &length, sizeof length);
    bodyStarts.pop_back();
}

IOResult ChunkWriter::Write(const void* bytes, ULONG count) {
    if (data.size() + count > capacity) return IO_ERROR;
    if (count > 0) data.append(static_cast<const char*>(bytes), count);
    return IO_OK;
}

// The whole data acts as an outermost chunk, which CloseChunk must not close.
ChunkReader::ChunkReader(std::string_view data, std::size_t readable)
    : data(data), readable(readable), open{{0, data.size()}} {}

IOResult ChunkReader::OpenChunk() {
    if (CurChunkLengthRemaining() == 0) return IO_END;
    ChunkID id = 0;
    ULONG length = 0;
    if (Read(&id, sizeof id) != IO_OK || Read(&length, sizeof length) != IO_OK) return IO_ERROR;
    // A chunk may not reach past the end of its parent.
    if (length > CurChunkLengthRemaining()) return IO_ERROR;
    open.push_back({id, position + length});
    return IO_OK;
}

void ChunkReader::CloseChunk() {
    assert(OpenChunks() > 0);
    // Skips whatever the caller left unread.
    position = open.back().end;
    open.pop_back();
}

IOResult ChunkReader::Read(void* bytes, ULONG count) {
    // A read is all or nothing: on failure the position stays.
    if (count > CurChunkLengthRemaining()) return IO_END;
    if (position + count > readable) return IO_ERROR;
    if (count > 0) std::memcpy(bytes, data.data() + position, count);
    position += count;
    return IO_OK;
}

}  // namespace standin
