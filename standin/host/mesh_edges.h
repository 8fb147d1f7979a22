// The edges of a triangle mesh, worked out on request.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "host/mesh.h"

constexpr DWORD UNDEFINED = 0xFFFFFFFF;

// The edge runs from v[0] to v[1] in face f[0]. The next face along it, wound either way, is f[1], which is
// UNDEFINED for an open edge.
struct MEdge {
    std::array<DWORD, 2> v;
    std::array<DWORD, 2> f;

    // Whether either face says so.
    BOOL Visible(const std::vector<Face>& faces) const;
    BOOL Selected(const std::vector<Face>& faces, const BitArray& edgeSel) const;
};

struct AdjEdgeList {
    std::vector<MEdge> edges;  // Each once, in the order in which the faces first name them.
};

// The mesh must outlive this object, unchanged.
class MeshTempData {
public:
    explicit MeshTempData(const Mesh* mesh) : mesh(mesh) {}

    // Lives as long as this object.
    const AdjEdgeList* AdjEList();

private:
    const Mesh* mesh;
    std::optional<AdjEdgeList> edgeList;
};
