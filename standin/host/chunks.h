// Saving and loading. An object's data is a sequence of chunks, each holding either bytes or further chunks.
// Numbers are written as they lie in memory, which is little-endian.
#pragma once

#include <bit>

#include "windows/types.h"

static_assert(std::endian::native == std::endian::little);

enum IOResult { IO_OK, IO_END, IO_ERROR };

using ChunkID = WORD;

// Lent to an object for the length of its Save.
class ISave {
public:
    // Every BeginChunk needs its EndChunk, also after a failed write.
    virtual void BeginChunk(ChunkID id) = 0;
    virtual void EndChunk() = 0;
    // Writes all the bytes, or answers IO_ERROR.
    virtual IOResult Write(const void* bytes, ULONG count) = 0;

protected:
    ~ISave() = default;
};

// Lent to an object for the length of its Load. The data may be damaged or hostile.
class ILoad {
public:
    // Opens the next chunk inside the open one: IO_END when there is none, IO_ERROR when its header is damaged.
    virtual IOResult OpenChunk() = 0;
    // Skips what is left of the open chunk.
    virtual void CloseChunk() = 0;
    // Both speak of the chunk that is open.
    virtual ChunkID CurChunkID() = 0;
    virtual ULONG CurChunkLengthRemaining() = 0;
    // Reads all the bytes or none: IO_END when the open chunk holds fewer, IO_ERROR when reading fails.
    virtual IOResult Read(void* bytes, ULONG count) = 0;

protected:
    ~ILoad() = default;
};

// Writes a chunk around whatever `write` writes, and answers what that answers.
template <typename Write>
IOResult WriteChunk(ISave* isave, ChunkID id, Write write) {
    isave->BeginChunk(id);
    const IOResult result = write();
    isave->EndChunk();
    return result;
}

// Calls `read` with the ID of each chunk inside the open one, while that chunk is open, up to the first failure.
template <typename Read>
IOResult ForEachChunk(ILoad* iload, Read read) {
    for (;;) {
        const IOResult opened = iload->OpenChunk();
        if (opened != IO_OK) return opened == IO_END ? IO_OK : opened;
        const IOResult result = read(iload->CurChunkID());
        iload->CloseChunk();
        if (result != IO_OK) return result;
    }
}
