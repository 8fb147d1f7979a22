// The border map in a scene file: the base data, and a count followed by a record for each marker. The markers' maps
// are references, which the host stores.
#include <cstdint>
#include <map>

#include "bordermap/gradient_edge.h"

namespace {

constexpr ChunkID kBaseChunk = 0x4000;
constexpr ChunkID kMarkersChunk = 0x4001;

constexpr int kDropped = -1;

static_assert(sizeof(AColor) == 16 && sizeof(bool) == 1);

// Visits the fields of a record in their stored order, until one of them fails.
template <typename Marker, typename Transfer>
IOResult TransferRecord(Marker& marker, const Transfer& transfer) {
    IOResult result = IO_OK;
    const auto inOrder = [&](auto&... fields) { return (((result = transfer(fields)) == IO_OK) && ...); };
    inOrder(marker.pos, marker.baseColor, marker.transpColor, marker.useBaseMap, marker.useTranspMap, marker.inType,
            marker.outType, marker.activeColor, marker.reactiveColor, marker.flags);
    return result;
}

IOResult WriteRecords(ISave* isave, const std::vector<RampMarker>& markers) {
    const auto write = [&](const auto& field) { return isave->Write(&field, sizeof field); };
    if (write(static_cast<std::int32_t>(markers.size())) != IO_OK) return IO_ERROR;
    for (const RampMarker& marker : markers) {
        if (TransferRecord(marker, write) != IO_OK) return IO_ERROR;
    }
    return IO_OK;
}

template <typename Field>
IOResult ReadField(ILoad* iload, Field& field) {
    return iload->Read(&field, sizeof field);
}

// Most bytes are not valid as a bool.
IOResult ReadField(ILoad* iload, bool& flag) {
    BYTE stored = flag;
    const IOResult result = ReadField(iload, stored);
    flag = stored != 0;
    return result;
}

// The chunk may end before the count is reached, even within a record, whose other fields then keep their defaults.
IOResult ReadRecords(ILoad* iload, std::vector<RampMarker>& records) {
    std::uint32_t count = 0;
    IOResult result = ReadField(iload, count);
    while (result == IO_OK && records.size() < count && iload->CurChunkLengthRemaining() > 0) {
        RampMarker& record = records.emplace_back();
        result = TransferRecord(record, [&](auto& field) { return ReadField(iload, field); });
        record.pos = Clamp01(record.pos);
    }
    return result == IO_ERROR ? IO_ERROR : IO_OK;
}

// Which marker each record has become by sorting. Of records with the same position, it was the first that stayed.
std::vector<int> TraceRecords(const std::vector<RampMarker>& records, const std::vector<RampMarker>& markers) {
    std::map<float, int> untraced;
    for (int i = 0; i < std::ssize(markers); ++i) untraced[markers[i].pos] = i;

    std::vector<int> markerOfRecord;
    for (const RampMarker& record : records) {
        const auto marker = untraced.extract(record.pos);
        markerOfRecord.push_back(marker ? marker.mapped() : kDropped);
    }
    return markerOfRecord;
}

}  // namespace

IOResult GradientEdge::Save(ISave* isave) {
    const IOResult result = WriteChunk(isave, kBaseChunk, [&] { return MtlBase::Save(isave); });
    if (result != IO_OK) return result;
    return WriteChunk(isave, kMarkersChunk, [&] { return WriteRecords(isave, ramp.markers); });
}

IOResult GradientEdge::Load(ILoad* iload) {
    nodeCaches.ClearNodeCaches();
    markerOfRecord.clear();
    return ForEachChunk(iload, [&](ChunkID id) {
        if (id == kBaseChunk) return MtlBase::Load(iload);
        return id == kMarkersChunk ? LoadMarkers(iload) : IO_OK;
    });
}

IOResult GradientEdge::LoadMarkers(ILoad* iload) {
    std::vector<RampMarker> records;
    if (ReadRecords(iload, records) != IO_OK) return IO_ERROR;
    EditRamp([&](GradientRampData& edited) {
        edited.markers = records;
        if (records.empty()) edited.ResetToDefault();
        edited.SortMarkers();
    });
    markerOfRecord = TraceRecords(records, ramp.markers);
    return IO_OK;
}

// A stored map goes to the marker that its record has become.
int GradientEdge::RemapRefOnLoad(int stored) {
    if (stored < kFirstMapRef) return stored;
    const int record = (stored - kFirstMapRef) / GradientRampData::kMapsPerMarker;
    if (record >= std::ssize(markerOfRecord)) return stored;
    const int marker = markerOfRecord[record];
    return marker == kDropped ? kDropped : stored + (marker - record) * GradientRampData::kMapsPerMarker;
}
