// Chunks in memory. A chunk is a 16-bit ID, the 32-bit length of its body, and the body.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "host/chunks.h"

namespace standin {

constexpr std::size_t kChunkHeaderSize = sizeof(ChunkID) + sizeof(ULONG);

class ChunkWriter final : public ISave {
public:
    // A write that would pass the capacity fails, as on a full disk.
    explicit ChunkWriter(std::size_t capacity = std::numeric_limits<ULONG>::max()) : capacity(capacity) {}

    void BeginChunk(ChunkID id) override;
    void EndChunk() override;
    IOResult Write(const void* bytes, ULONG count) override;

    const std::string& Bytes() const { return data; }
    int OpenChunks() const { return static_cast<int>(bodyStarts.size()); }

private:
    std::size_t capacity;
    std::string data;
    std::vector<std::size_t> bodyStarts;
};

// Reads bytes that must outlive it, as if they were the body of an open chunk.
class ChunkReader final : public ILoad {
public:
    // Nothing beyond the first `readable` bytes can be read, as on a failing disk.
    explicit ChunkReader(std::string_view data, std::size_t readable = std::numeric_limits<std::size_t>::max());

    IOResult OpenChunk() override;
    void CloseChunk() override;
    ChunkID CurChunkID() override { return open.back().id; }
    ULONG CurChunkLengthRemaining() override { return static_cast<ULONG>(open.back().end - position); }
    IOResult Read(void* bytes, ULONG count) override;

    int OpenChunks() const { return static_cast<int>(open.size()) - 1; }

private:
    struct Chunk {
        ChunkID id;
        std::size_t end;
    };

    std::string_view data;
    std::size_t readable;
    std::size_t position = 0;
    std::vector<Chunk> open;
};

}  // namespace standin
