#include "generation/linked_mesh.h"

#include <algorithm>

#include "common/geometry.h"

namespace {

constexpr int kUsualFacesAtVertex = 8;

// Both take a vertex of the triangle.
int NextVertex(const MesherTriangle& t, int v) { return t.vertex[v == t.vertex[0] ? 1 : v == t.vertex[1] ? 2 : 0]; }
int PrevVertex(const MesherTriangle& t, int v) { return t.vertex[v == t.vertex[0] ? 2 : v == t.vertex[1] ? 0 : 1]; }

bool IsLeftOf(Point2 a, Point2 b, Point2 p) { return DoubledArea(a, b, p) > 0; }

// Either a side of the box or the line through the edge separates the two.
bool EdgeMissesBox(Point2 a, Point2 b, const FBox2& box) {
    if (std::max(a.x, b.x) < box.pmin.x || std::min(a.x, b.x) > box.pmax.x) return true;
    if (std::max(a.y, b.y) < box.pmin.y || std::min(a.y, b.y) > box.pmax.y) return true;
    const std::array<Point2, 4> corners{{box.pmin, {box.pmax.x, box.pmin.y}, box.pmax, {box.pmin.x, box.pmax.y}}};
    return std::all_of(corners.begin(), corners.end(), [&](Point2 p) { return IsLeftOf(a, b, p); }) ||
           std::all_of(corners.begin(), corners.end(), [&](Point2 p) { return IsLeftOf(b, a, p); });
}

}  // namespace

int LinkedMesh::AddVertex(Point2 position) {
    mesh.vertices.push_back({position});
    facesAt.emplace_back().reserve(kUsualFacesAtVertex);
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void LinkedMesh::AddTriangle(int a, int b, int c, int materialId) {
    for (const int v : {a, b, c}) facesAt[v].push_back(static_cast<int>(mesh.triangles.size()));
    mesh.triangles.push_back({{a, b, c}, materialId});
}

void LinkedMesh::ReplaceVertex(int from, int to) {
    for (const int face : std::exchange(facesAt[from], {})) {
        std::array<int, 3>& corners = mesh.triangles[face].vertex;
        std::replace(corners.begin(), corners.end(), from, to);
        facesAt[to].push_back(face);
    }
}

std::optional<LinkedMesh::FrontNeighbours> LinkedMesh::FindFrontNeighbours(int v) const {
    std::optional<int> prev;
    std::optional<int> next;
    for (const int face : facesAt[v]) {
        const int before = PrevVertex(mesh.triangles[face], v);
        const int after = NextVertex(mesh.triangles[face], v);
        if (!prev && !TriangleAlong(v, before)) prev = before;
        if (!next && !TriangleAlong(after, v)) next = after;
    }
    if (!prev || !next) return std::nullopt;
    return FrontNeighbours{*prev, *next};
}

// If the front stays clear of the box, then all of the box is covered when one point of it is.
bool LinkedMesh::IsSoundOver(const FBox2& box) const {
    bool cornerCovered = false;
    for (const MesherTriangle& triangle : mesh.triangles) {
        const auto [u, v, w] = triangle.vertex;
        if (!IsLeftOf(Position(u), Position(v), Position(w))) return false;
        for (const auto& [a, b] : {std::pair(u, v), std::pair(v, w), std::pair(w, u)}) {
            if (TriangleAlong(a, b) != &triangle) return false;
            if (TriangleAlong(b, a)) continue;
            if (!EdgeMissesBox(Position(a), Position(b), box)) return false;
            cornerCovered ^= RayCrossesEdge(box.pmin, Position(a), Position(b));
        }
    }
    return cornerCovered;
}

void LinkedMesh::SmoothMaterialIds() {
    for (MesherTriangle& triangle : mesh.triangles) {
        const auto [u, v, w] = triangle.vertex;
        const int a = NeighbourMaterialId(u, v);
        const int b = NeighbourMaterialId(v, w);
        const int c = NeighbourMaterialId(w, u);
        const int shared = a == b || a == c ? a : b == c ? b : 0;
        if (shared > 0) triangle.materialId = shared;
    }
}

const MesherTriangle* LinkedMesh::TriangleAlong(int a, int b) const {
    for (const int face : facesAt[a]) {
        if (NextVertex(mesh.triangles[face], a) == b) return &mesh.triangles[face];
    }
    return nullptr;
}

int LinkedMesh::NeighbourMaterialId(int a, int b) const {
    const MesherTriangle* neighbour = TriangleAlong(b, a);
    return neighbour ? neighbour->materialId : 0;
}
