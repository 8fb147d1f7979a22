/*
 * Turns a triangle mesh into a polygon mesh and back, and works out the edges. AddTri copies the
 * faces, FillInMesh then derives the edges from them, and OutToTri cuts each polygon into a fan
 * around its first corner. FindEdgeFromVertToVert follows lists that IndexEdges builds, so these
 * must be rebuilt whenever edges are added, removed or given another v1.
 */
#include "host/mnmesh.h"

#include <cassert>
#include <utility>

#include "host/edge_finder.h"

namespace {

// Triangle i of the fan around a polygon's first corner, for i from 1.
std::array<DWORD, 3> FanTriangle(const std::vector<int>& corners, std::size_t i) {
    return {static_cast<DWORD>(corners[0]), static_cast<DWORD>(corners[i]), static_cast<DWORD>(corners[i + 1])};
}

void AppendFan(const MNFace& polygon, Mesh& mesh) {
    for (std::size_t i = 1; i + 1 < polygon.vtx.size(); ++i) {
        // Only the polygon's own sides are shown. A quad gives 0b011 for its first triangle and
        // 0b110 for its second, which hides the diagonal in both; a lone triangle gives 0b111,
        // less its hidden edges.
        const DWORD visible = (i == 1 ? 0b001 : 0) | 0b010 | (i + 2 == polygon.vtx.size() ? 0b100 : 0);
        mesh.faces.push_back({FanTriangle(polygon.vtx, i), polygon.smGroup, visible & ~polygon.hiddenEdges});
        mesh.faces.back().setMatID(polygon.material);
        mesh.faceSel.SetSize(mesh.getNumFaces());
        if (polygon.GetFlag(MN_SEL)) mesh.faceSel.Set(mesh.getNumFaces() - 1);
    }
}

MeshMap Triangulated(const MNMap& map) {
    MeshMap result{map.v, {}};
    result.tf.reserve(map.f.size());
    for (const std::vector<int>& corners : map.f) {
        // This is the same fan as in AppendFan, so the channel's triangles stay in step with the
        // mesh's.
        for (std::size_t i = 1; i + 1 < corners.size(); ++i) result.tf.push_back({FanTriangle(corners, i)});
    }
    return result;
}

}  // namespace

void MNMesh::AddTri(const Mesh& mesh) {
    // Corner indices are copied unchanged, which is right only if the new vertices start at index
    // 0.
    assert(v.empty() && f.empty() && maps.empty());
    v.reserve(mesh.verts.size());
    for (const Point3 point : mesh.verts) v.push_back({{}, point});

    f.reserve(mesh.faces.size());
    for (const Face& face : mesh.faces) {
        const DWORD flags = mesh.faceSel[static_cast<int>(f.size())] ? MN_SEL : 0;
        // Visible bits become hidden ones: 0b011 turns into 0b100.
        f.push_back({{flags}, {face.v.begin(), face.v.end()}, face.smGroup, face.getMatID(), ~face.flags & EDGE_ALL});
    }

    for (const auto& [channel, source] : mesh.maps) {
        MNMap& map = maps[channel];
        map.v = source.tv;
        map.f.reserve(source.tf.size());
        for (const TVFace& face : source.tf) map.f.emplace_back(face.t.begin(), face.t.end());
    }
}

void MNMesh::FillInMesh() {
    EdgeFinder finder(f.size());
    for (int face = 0; face < std::ssize(f); ++face) finder.AddFace(face, f[face].vtx);

    const std::vector<EdgeFinder::Edge> edges =
        std::move(finder).Edges(static_cast<int>(v.size()), EdgeFinder::Join::kOpposedPairs);
    // The edges are made anew, so flags set on the old ones are lost.
    e.clear();
    e.reserve(edges.size());
    for (const EdgeFinder::Edge& edge : edges) e.push_back({{}, edge.from, edge.to, edge.face, edge.otherFace});
    IndexEdges();
}

void MNMesh::OutToTri(Mesh& mesh) const {
    Mesh result;
    result.verts.reserve(v.size());
    for (const MNVert& vertex : v) result.verts.push_back(vertex.p);
    result.faces.reserve(f.size());
    for (const MNFace& face : f) AppendFan(face, result);
    for (const auto& [channel, map] : maps) result.maps[channel] = Triangulated(map);
    mesh = std::move(result);
}

int MNMesh::FindEdgeFromVertToVert(int a, int b) const {
    // An edge is listed only under its v1, so both ends have to be tried.
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, a)}) {
        for (int edge = firstEdgeFrom[from]; edge >= 0; edge = nextEdgeFrom[edge]) {
            if (e[edge].v2 == to) return edge;
        }
    }
    return -1;
}

Point3 MNMesh::GetFaceNormal(int face, BOOL normalize) const {
    const std::vector<int>& corners = f[face].vtx;
    const auto spoke = [&](std::size_t i) { return v[corners[i]].p - v[corners[0]].p; };
    Point3 normal;
    // Without normalizing, the length is twice the area of a flat polygon: a unit square gives 1 +
    // 1 = 2.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) normal += CrossProd(spoke(i), spoke(i + 1));
    return normalize ? Normalize(normal) : normal;
}

void MNMesh::IndexEdges() {
    firstEdgeFrom.assign(v.size(), -1);
    nextEdgeFrom.resize(e.size());
    for (int edge = 0; edge < std::ssize(e); ++edge) {
        // The edge becomes the head of its vertex's list and points to the former head. If edges 0
        // and 3 both start at vertex 7, its list reads 3, 0, -1.
        nextEdgeFrom[edge] = std::exchange(firstEdgeFrom[e[edge].v1], edge);
    }
}
