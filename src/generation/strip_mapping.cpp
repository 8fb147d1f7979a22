#include "generation/strip_mapping.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

#include "common/geometry.h"
#include "common/terrain_params.h"
#include "generation/box_tree.h"
#include "generation/strips.h"
#include "host/mesh_edges.h"
#include "host/uvw_mapper.h"

namespace {

constexpr int kColorChannel = 0;
constexpr UVVert kBorderColor{0, 0, 0};

// The quadrilateral, in world plan, within which a segment maps faces.
using Zone = std::array<Point2, 4>;

// A narrow width on a wide terrain can overflow, and a mesh that holds such a number would not load again.
UVVert FiniteOrZero(UVVert uvw) { return IsFinite(uvw) ? uvw : UVVert{}; }

MeshMap& ResetChannel(Mesh& mesh, int channel) {
    mesh.maps.erase(channel);
    mesh.setMapSupport(channel);
    return mesh.maps[channel];
}

void ApplyGlobalMapping(Mesh& mesh, IParamBlock2* pblock, int channel) {
    Matrix3 turn;
    turn.RotateZ(pblock->GetFloat(kGlobalAngle) * DEG_TO_RAD);
    const float tiling = 1 / NonZeroWidth(pblock->GetFloat(kGlobalWidth));
    mesh.ApplyMapper(UVWMapper(MAP_PLANAR, turn, {tiling, tiling, tiling}), channel);
    for (UVVert& uvw : mesh.maps[channel].tv) uvw = FiniteOrZero(uvw);
}

void MarkMaterialBorders(Mesh& mesh) {
    MeshMap& colors = ResetChannel(mesh, kColorChannel);
    MeshTempData topology(&mesh);
    for (const MEdge& edge : topology.AdjEList()->edges) {
        if (edge.f[1] == UNDEFINED || mesh.faces[edge.f[0]].getMatID() == mesh.faces[edge.f[1]].getMatID()) continue;
        for (const DWORD vertex : edge.v) colors.tv[vertex] = kBorderColor;
    }
}

// Hands out each face once, to the first zone that holds its centre.
class UnmappedFaces {
public:
    UnmappedFaces(const Mesh& mesh, const Matrix3& tm) {
        taken.SetSize(mesh.getNumFaces());
        centres.reserve(mesh.faces.size());
        for (const Face& face : mesh.faces) {
            const Point3 sum = mesh.verts[face.v[0]] + mesh.verts[face.v[1]] + mesh.verts[face.v[2]];
            const Point2 centre = MakePoint2(sum / 3 * tm);
            centres.push_back({centre, centre});
        }
        tree = BoxTree(centres);
    }

    // In the mesh's order.
    std::vector<int> Take(const Zone& zone) {
        FBox2 bounds;
        for (const Point2 corner : zone) bounds += corner;
        std::vector<int> faces;
        tree.ForEachOverlapping(bounds, [&](int face) {
            if (taken[face] || !PointInPolygon2D(centres[face].pmin, zone)) return;
            taken.Set(face);
            faces.push_back(face);
        });
        std::sort(faces.begin(), faces.end());
        return faces;
    }

    const BitArray& Taken() const { return taken; }

private:
    std::vector<FBox2> centres;
    BitArray taken;
    BoxTree tree;
};

// After a full turn back, the end's offset lies on the segment's left, and would twist the zone.
Zone ZoneOf(const VertexFrame& start, const VertexFrame& end, float halfZone) {
    const Point3 startOffset = start.perp * halfZone;
    const Point3 endOffset = end.perp * (DotProd(start.right, end.perp) < 0 ? -halfZone : halfZone);
    return {MakePoint2(start.position + startOffset), MakePoint2(start.position - startOffset),
            MakePoint2(end.position - endOffset), MakePoint2(end.position + endOffset)};
}

// Maps a point's offset from the start of a segment, which lies `travelled` along its line. Working from the offset
// keeps the coordinates precise far from the origin.
UVWMapper SegmentMapper(const Strip& strip, const VertexFrame& start, float travelled) {
    Matrix3 mtx({start.ahead.x, start.right.x, 0}, {start.ahead.y, start.right.y, 0}, {0, 0, 1}, {});
    mtx.RotateZ(strip.angle);
    mtx.Translate({travelled, 0, 0});
    return {MAP_PLANAR, mtx, {1 / strip.halfWidth, 1 / strip.halfWidth, 1}};
}

// The faces get new map vertices, which they share among themselves but not with their other neighbours.
template <typename MapVertex>
void MapFaces(const Mesh& mesh, const std::vector<int>& faces, MeshMap& map, MapVertex mapVertex) {
    std::unordered_map<DWORD, DWORD> mapVertexOf;
    for (const int face : faces) {
        for (int corner = 0; corner < 3; ++corner) {
            const DWORD vertex = mesh.faces[face].v[corner];
            const auto [entry, isNew] = mapVertexOf.try_emplace(vertex, static_cast<DWORD>(map.tv.size()));
            if (isNew) map.tv.push_back(FiniteOrZero(mapVertex(mesh.verts[vertex])));
            map.tf[face].t[corner] = entry->second;
        }
    }
}

void MapAlongLine(Mesh& mesh, const Matrix3& tm, const Strip& strip, const StripLine& line, UnmappedFaces& unmapped) {
    float travelled = 0;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const VertexFrame& start = line[i];
        const VertexFrame& end = line[i + 1];
        const UVWMapper mapper = SegmentMapper(strip, start, travelled);
        MapFaces(mesh, unmapped.Take(ZoneOf(start, end, strip.halfZone)), mesh.maps[strip.channel],
                 [&](Point3 p) { return mapper.MapPoint(VectorTransform(p, tm) + (tm.GetTrans() - start.position)); });
        travelled += Length(MakePoint2(end.position - start.position));
    }
}

// A channel is reset once at most, so that strips which share it keep each other's work, and the global mapping's.
void MapStrips(Mesh& mesh, const Matrix3& tm, const std::vector<Strip>& strips, int globalChannel) {
    UnmappedFaces unmapped(mesh, tm);
    std::bitset<MAX_MESHMAPS> begun;
    begun.set(globalChannel);
    for (const Strip& strip : strips) {
        if (!begun[strip.channel]) ResetChannel(mesh, strip.channel);
        begun.set(strip.channel);
        for (const StripLine& line : strip.lines) MapAlongLine(mesh, tm, strip, line, unmapped);
    }
    mesh.faceSel = unmapped.Taken();
}

}  // namespace

void ApplyStripUVWMapping(Mesh& mesh, IParamBlock2* pblock, const Matrix3& tm, PolyShape& outline) {
    const int globalChannel = pblock->GetInt(kGlobalChannel);
    ApplyGlobalMapping(mesh, pblock, globalChannel);
    MarkMaterialBorders(mesh);

    const std::vector<Strip> strips = CollectStrips(pblock);
    if (!strips.empty()) MapStrips(mesh, tm, strips, globalChannel);
    outline = StripOutline(strips, Inverse(tm));
}
