/*
 * Lists the edges of a triangle mesh and answers whether an edge is visible or selected.
 * MeshTempData builds the list at the first request and keeps it, while MEdge looks up its sides
 * in the faces each time.
 */
#include "host/mesh_edges.h"

#include <algorithm>
#include <utility>

#include "host/edge_finder.h"

namespace {

// The casts in ListEdges turn a missing second face into UNDEFINED only while this holds.
static_assert(static_cast<DWORD>(EdgeFinder::kNone) == UNDEFINED);

// Whether test(face, side) holds for either face's side along the edge.
template <typename Test>
bool EitherSide(const MEdge& edge, const std::vector<Face>& faces, Test test) {
    for (int i = 0; i < 2 && edge.f[i] != UNDEFINED; ++i) {
        const std::array<DWORD, 3>& corners = faces[edge.f[i]].v;
        for (int side = 0; side < 3; ++side) {
            // The pairs are compared in sorted order, since the second face may run the edge
            // either way: a side from 5 to 2 matches an edge from 2 to 5.
            const bool along = std::minmax(corners[side], corners[(side + 1) % 3]) == std::minmax(edge.v[0], edge.v[1]);
            if (along && test(static_cast<int>(edge.f[i]), side)) return true;
        }
    }
    return false;
}

AdjEdgeList ListEdges(const Mesh& mesh) {
    EdgeFinder finder(mesh.faces.size());
    for (int face = 0; face < mesh.getNumFaces(); ++face) finder.AddFace(face, mesh.faces[face].v);

    const std::vector<EdgeFinder::Edge> edges = std::move(finder).Edges(mesh.getNumVerts(), EdgeFinder::Join::kAll);
    AdjEdgeList list;
    list.edges.reserve(edges.size());
    for (const EdgeFinder::Edge& edge : edges) {
        list.edges.push_back({{static_cast<DWORD>(edge.from), static_cast<DWORD>(edge.to)},
                              {static_cast<DWORD>(edge.face), static_cast<DWORD>(edge.otherFace)}});
    }
    return list;
}

}  // namespace

BOOL MEdge::Visible(const std::vector<Face>& faces) const {
    return EitherSide(*this, faces, [&](int face, int side) { return faces[face].getEdgeVis(side); });
}

BOOL MEdge::Selected(const std::vector<Face>& faces, const BitArray& edgeSel) const {
    // Side 1 of face 4 is bit 13.
    return EitherSide(*this, faces, [&](int face, int side) { return edgeSel[3 * face + side]; });
}

const AdjEdgeList* MeshTempData::AdjEList() {
    if (!edgeList) edgeList = ListEdges(*mesh);
    return &*edgeList;
}
