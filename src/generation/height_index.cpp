/*
 * Turns each face into a cubic patch, from its corners and the summed normals there, and finds the
 * patches for a query through a tree of their boxes. Face, patch and box share one index, so all
 * three must keep the same order.
 */
#include "generation/height_index.h"

namespace {

std::array<Point3, 3> AtCorners(const Face& face, const std::vector<Point3>& values) {
    return {values[face.v[0]], values[face.v[1]], values[face.v[2]]};
}

// For each vertex, the sum of its faces' unit normals.
std::vector<Point3> SummedNormals(const Mesh& mesh) {
    std::vector<Point3> sums(mesh.verts.size());
    for (const Face& face : mesh.faces) {
        const auto [a, b, c] = AtCorners(face, mesh.verts);
        const Point3 normal = Normalize(CrossProd(b - a, c - a));
        // A normal that is not finite would spoil the sum at each of its three vertices.
        if (!IsFinite(normal)) continue;
        for (const DWORD vertex : face.v) sums[vertex] += normal;
    }
    return sums;
}

}  // namespace

void TerrainHeightIndex::Build(const Mesh& mesh) {
    Free();
    const std::vector<Point3> normals = SummedNormals(mesh);
    std::vector<FBox2> boxes;
    boxes.reserve(mesh.faces.size());
    patches.reserve(mesh.faces.size());
    for (const Face& face : mesh.faces) {
        patches.emplace_back(AtCorners(face, mesh.verts), AtCorners(face, normals));
        boxes.push_back(patches.back().Reach());
    }
    tree = BoxTree(boxes);
}

void TerrainHeightIndex::HeightAt(Point2 p, float& height) const {
    const auto ask = [&](auto evaluate) {
        int answered = -1;
        tree.ForEachOverlapping({p, p}, [&](int face) {
            // This makes the tree's order irrelevant: the highest face that answers wins.
            if (face < answered) return;
            if (const std::optional<float> answer = (patches[face].*evaluate)(p)) {
                height = *answer;
                answered = face;
            }
        });
        return answered >= 0;
    };
    // A near miss counts only when no patch takes p outright, even if its face comes later.
    if (!ask(&CubicTrianglePatch::Evaluate)) ask(&CubicTrianglePatch::EvaluateNearMiss);
}
