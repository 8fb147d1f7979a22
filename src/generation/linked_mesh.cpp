/*
 * Keeps, for each vertex, a list of the triangles at it, and works out neighbours from these lists
 * instead of storing edges. Triangles that share an edge run along it in opposite directions, and
 * an edge with a triangle on one side only belongs to the front. Soundness, front and smoothing
 * rest on that one lookup, so the lists must follow every change of corners.
 */
#include "generation/linked_mesh.h"

#include <algorithm>
#include <span>

#include "common/geometry.h"
#include "generation/box_tree.h"

namespace {

constexpr int kUsualFacesAtVertex = 8;

// Both take a vertex of the triangle.
int NextVertex(const MesherTriangle& t, int v) { return t.vertex[v == t.vertex[0] ? 1 : v == t.vertex[1] ? 2 : 0]; }
int PrevVertex(const MesherTriangle& t, int v) { return t.vertex[v == t.vertex[0] ? 2 : v == t.vertex[1] ? 0 : 1]; }

struct FrontEdge {
    Point2 from;
    Point2 to;

    FBox2 Box() const { return (FBox2{} += from) += to; }
    bool HasOnItsLeft(Point2 p) const { return DoubledArea(from, to, p) > 0; }
    bool HasOnItsRight(Point2 p) const { return DoubledArea(from, to, p) < 0; }
    // Edges that share a vertex do not.
    bool Separates(const FrontEdge& other) const {
        return DoubledArea(from, to, other.from) * DoubledArea(from, to, other.to) < 0;
    }
};

// Either a side of the box or the line through the edge lies between the two.
bool Misses(const FrontEdge& edge, const FBox2& box) {
    const std::array<Point2, 4> corners{{box.pmin, {box.pmax.x, box.pmin.y}, box.pmax, {box.pmin.x, box.pmax.y}}};
    // A corner exactly on the edge's line counts for neither side, so the line misses the box only
    // with room to spare.
    return !edge.Box().Overlaps(box) ||
           std::all_of(corners.begin(), corners.end(), [&](Point2 p) { return edge.HasOnItsLeft(p); }) ||
           std::all_of(corners.begin(), corners.end(), [&](Point2 p) { return edge.HasOnItsRight(p); });
}

// If the front stays clear of the box, then all of the box is inside when one corner is.
bool Encloses(std::span<const FrontEdge> front, const FBox2& box) {
    bool cornerInside = false;
    for (const FrontEdge& edge : front) {
        if (!Misses(edge, box)) return false;
        // An odd number of crossings puts the corner inside. An empty front leaves it outside, so
        // a mesh without triangles is not sound.
        cornerInside ^= RayCrossesEdge(box.pmin, edge.from, edge.to);
    }
    return cornerInside;
}

// Each edge must separate the ends of the other, as one alone may merely point at it. An edge also
// finds itself, but its own ends give an area of 0.
bool CrossesItself(std::span<const FrontEdge> front) {
    std::vector<FBox2> boxes;
    for (const FrontEdge& edge : front) boxes.push_back(edge.Box());
    const BoxTree tree(boxes);
    bool crosses = false;
    for (const FrontEdge& edge : front) {
        tree.ForEachOverlapping(edge.Box(),
                                [&](int i) { crosses |= edge.Separates(front[i]) && front[i].Separates(edge); });
    }
    return crosses;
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

// The old vertex stays in the mesh without triangles. None of them may already have the new one,
// or it would get that corner twice.
void LinkedMesh::ReplaceVertex(int from, int to) {
    for (const int face : std::exchange(facesAt[from], {})) {
        std::array<int, 3>& corners = mesh.triangles[face].vertex;
        std::replace(corners.begin(), corners.end(), from, to);
        facesAt[to].push_back(face);
    }
}

// Follows the triangles' own direction: a lone triangle 4, 5, 6 gives 4 and 6 for vertex 5. There
// is no answer when v has triangles all round, or none.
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

// Counter-clockwise triangles that pair up along their edges cannot overlap unless their front crosses itself.
bool LinkedMesh::IsSoundOver(const FBox2& box) const {
    std::vector<FrontEdge> front;
    for (const MesherTriangle& triangle : mesh.triangles) {
        const auto [u, v, w] = triangle.vertex;
        if (DoubledArea(Position(u), Position(v), Position(w)) <= 0) return false;
        for (const auto& [a, b] : {std::pair(u, v), std::pair(v, w), std::pair(w, u)}) {
            // The lookup returns the first match, so a second triangle along the same edge in the
            // same direction fails here.
            if (TriangleAlong(a, b) != &triangle) return false;
            if (!TriangleAlong(b, a)) front.push_back({Position(a), Position(b)});
        }
    }
    return Encloses(front, box) && !CrossesItself(front);
}

void LinkedMesh::SmoothMaterialIds() {
    for (MesherTriangle& triangle : mesh.triangles) {
        const auto [u, v, w] = triangle.vertex;
        const int a = NeighbourMaterialId(u, v);
        const int b = NeighbourMaterialId(v, w);
        const int c = NeighbourMaterialId(w, u);
        // Two neighbours that agree win: 3, 7, 3 gives 3, while 3, 7, 5 or 0, 0, 7 changes
        // nothing. Triangles change in place, so later ones already see the new IDs.
        const int shared = a == b || a == c ? a : b == c ? b : 0;
        if (shared > 0) triangle.materialId = shared;
    }
}

// The direction counts: (a, b) and (b, a) give the two sides of an edge. Adding a triangle may
// leave the pointer dangling.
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
