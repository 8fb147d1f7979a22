// A saved mesh is its vertices, its faces, its edge selection with a byte for each bit, and the numbers of its map
// channels, followed by each channel's vertices and faces. Last comes its face selection, which older scenes lack.
// Each of these lists starts with its 32-bit count.
#include <algorithm>
#include <limits>
#include <utility>

#include "host/mesh.h"

namespace {

static_assert(sizeof(Point3) == 12 && sizeof(Face) == 20 && sizeof(TVFace) == 12, "Saved scenes rely on these layouts");

template <typename Item>
bool WriteList(ISave* isave, const std::vector<Item>& items) {
    if (items.size() > std::numeric_limits<ULONG>::max() / sizeof(Item)) return false;
    const auto count = static_cast<ULONG>(items.size());
    return isave->Write(&count, sizeof count) == IO_OK && isave->Write(items.data(), count * sizeof(Item)) == IO_OK;
}

// The count is believed only as far as the chunk can hold it.
template <typename Item>
bool ReadList(ILoad* iload, std::vector<Item>& items) {
    ULONG count = 0;
    if (iload->Read(&count, sizeof count) != IO_OK) return false;
    if (count > iload->CurChunkLengthRemaining() / sizeof(Item)) return false;
    items.resize(count);
    return iload->Read(items.data(), count * sizeof(Item)) == IO_OK;
}

bool WriteSelection(ISave* isave, const BitArray& selection) {
    std::vector<BYTE> bytes(selection.GetSize());
    for (int i = 0; i < selection.GetSize(); ++i) bytes[i] = selection[i];
    return WriteList(isave, bytes);
}

bool ReadSelection(ILoad* iload, BitArray& selection) {
    std::vector<BYTE> bytes;
    if (!ReadList(iload, bytes) || !std::in_range<int>(bytes.size())) return false;
    selection.SetSize(static_cast<int>(bytes.size()));
    for (int i = 0; i < selection.GetSize(); ++i) {
        if (bytes[i] != 0) selection.Set(i);
    }
    return true;
}

bool WriteMaps(ISave* isave, const std::map<int, MeshMap>& maps) {
    std::vector<int> channels;
    channels.reserve(maps.size());
    for (const auto& [channel, map] : maps) channels.push_back(channel);
    return WriteList(isave, channels) && std::all_of(maps.begin(), maps.end(), [&](const auto& entry) {
               return WriteList(isave, entry.second.tv) && WriteList(isave, entry.second.tf);
           });
}

bool ReadMaps(ILoad* iload, std::map<int, MeshMap>& maps) {
    std::vector<int> channels;
    if (!ReadList(iload, channels)) return false;
    for (const int channel : channels) {
        if (channel < 0 || channel >= MAX_MESHMAPS || maps.contains(channel)) return false;
        MeshMap& map = maps[channel];
        if (!ReadList(iload, map.tv) || !ReadList(iload, map.tf)) return false;
    }
    return true;
}

// Whether the points are finite, and the faces name no others.
template <typename AnyFace>
bool IsValid(const std::vector<Point3>& points, const std::vector<AnyFace>& faces,
             std::array<DWORD, 3> AnyFace::*corners) {
    const auto isInRange = [&](const AnyFace& face) {
        return *std::max_element((face.*corners).begin(), (face.*corners).end()) < points.size();
    };
    return AllFinite(points) && std::all_of(faces.begin(), faces.end(), isInRange);
}

bool IsValid(const Mesh& mesh) {
    for (const auto& [channel, map] : mesh.maps) {
        if (map.tf.size() != mesh.faces.size() || !IsValid(map.tv, map.tf, &TVFace::t)) return false;
    }
    return IsValid(mesh.verts, mesh.faces, &Face::v);
}

}  // namespace

IOResult Mesh::Save(ISave* isave) const {
    const bool written = WriteList(isave, verts) && WriteList(isave, faces) && WriteSelection(isave, edgeSel) &&
                         WriteMaps(isave, maps) && WriteSelection(isave, faceSel);
    return written ? IO_OK : IO_ERROR;
}

IOResult Mesh::Load(ILoad* iload) {
    *this = {};
    Mesh loaded;
    const bool read = ReadList(iload, loaded.verts) && ReadList(iload, loaded.faces) &&
                      ReadSelection(iload, loaded.edgeSel) && ReadMaps(iload, loaded.maps) &&
                      (iload->CurChunkLengthRemaining() == 0 || ReadSelection(iload, loaded.faceSel));
    if (!read || !IsValid(loaded)) return IO_ERROR;
    *this = std::move(loaded);
    return IO_OK;
}
