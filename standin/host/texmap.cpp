/*
 * Puts together the names that an editor lists for maps and their slots, and copies, writes and
 * reads their shared base data.
 */
#include "host/texmap.h"

CStr ISubMap::GetSubTexmapTVName(int i) {
    const CStr slot = GetSubTexmapSlotName(i);
    Texmap* map = GetSubTexmap(i);
    const CStr content = map ? map->GetFullName() : "None";
    return slot.empty() ? content : slot + ": " + content;
}

MtlBase& MtlBase::operator=(const MtlBase& other) {
    gbufID = other.gbufID;
    name = other.name;
    return *this;
}

CStr MtlBase::GetFullName() {
    CStr className;
    GetClassName(className);
    // A map named Rock of class Noise gives "Rock (Noise)", an unnamed one "(Noise)".
    return name + (name.empty() ? "(" : " (") + className + ")";
}

// The G-buffer ID, and then the name up to the end of the chunk.
IOResult MtlBase::Save(ISave* isave) {
    if (isave->Write(&gbufID, sizeof gbufID) != IO_OK) return IO_ERROR;
    return isave->Write(name.data(), static_cast<ULONG>(name.size()));
}

IOResult MtlBase::Load(ILoad* iload) {
    if (iload->Read(&gbufID, sizeof gbufID) != IO_OK) return IO_ERROR;
    // No length is stored, so anything written after the name in this chunk would be read as part
    // of it.
    name.resize(iload->CurChunkLengthRemaining());
    return iload->Read(name.data(), static_cast<ULONG>(name.size()));
}
