// What every test that makes a mesh asks of it.
#pragma once

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "host/mesh.h"

// Positive for a face that is counter-clockwise from above.
inline double PlanArea(const Mesh& mesh, const Face& face) {
    const Point3 a = mesh.verts[face.v[0]];
    const Point3 b = mesh.verts[face.v[1]];
    const Point3 c = mesh.verts[face.v[2]];
    // Half the cross product of the two sides from a. (0, 0), (1, 0), (0, 1) give 0.5, and the
    // other way round -0.5. Widening before the subtraction keeps the differences from being
    // rounded to float.
    return ((double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x)) / 2;
}

inline double PlanArea(const Mesh& mesh) {
    double area = 0;
    for (const Face& face : mesh.faces) area += PlanArea(mesh, face);
    return area;
}

// Faces that share a vertex are in one piece. A vertex without a face is no piece.
inline int CountPieces(const Mesh& mesh) {
    std::vector<DWORD> parent(mesh.verts.size());
    // Each vertex starts as its own root, and a root is known by being its own parent.
    std::iota(parent.begin(), parent.end(), 0);
    // Links each vertex it passes to its grandparent, so later walks are shorter.
    const auto root = [&](DWORD vertex) {
        while (parent[vertex] != vertex) vertex = parent[vertex] = parent[parent[vertex]];
        return vertex;
    };
    for (const Face& face : mesh.faces) {
        const DWORD first = root(face.v[0]);
        // `first` is still a root here, as the others are only hung below it; linking it to itself
        // changes nothing.
        for (const DWORD vertex : face.v) parent[root(vertex)] = first;
    }

    std::vector<bool> isRoot(mesh.verts.size());
    for (const Face& face : mesh.faces) isRoot[root(face.v[0])] = true;
    return static_cast<int>(std::count(isRoot.begin(), isRoot.end(), true));
}

inline testing::AssertionResult IsSoundMap(const MeshMap& map, std::size_t faceCount) {
    // Map faces are matched to mesh faces by their position, so the counts must agree.
    if (map.tf.size() != faceCount) return testing::AssertionFailure() << map.tf.size() << " map faces";
    for (const UVVert vertex : map.tv) {
        if (!IsFinite(vertex)) return testing::AssertionFailure() << "a map vertex is not finite";
    }
    for (const TVFace& face : map.tf) {
        if (*std::max_element(face.t.begin(), face.t.end()) >= map.tv.size()) {
            return testing::AssertionFailure() << "a map face has an index out of range";
        }
    }
    return testing::AssertionSuccess();
}

// Finite numbers and indices in range, also in the map channels; every face counter-clockwise in plan; and no edge used
// twice in one direction.
inline testing::AssertionResult IsSoundMesh(const Mesh& mesh) {
    for (int i = 0; i < mesh.getNumVerts(); ++i) {
        if (!IsFinite(mesh.verts[i])) return testing::AssertionFailure() << "vertex " << i << " is not finite";
    }

    std::vector<std::pair<DWORD, DWORD>> sides;
    for (int i = 0; i < mesh.getNumFaces(); ++i) {
        const Face& face = mesh.faces[i];
        // Has to come before PlanArea, which uses the indices unchecked.
        if (*std::max_element(face.v.begin(), face.v.end()) >= mesh.verts.size()) {
            return testing::AssertionFailure() << "face " << i << " has an index out of range";
        }
        // An area of 0 fails too, so a face that stands upright is refused.
        if (const double area = PlanArea(mesh, face); area <= 0) {
            return testing::AssertionFailure() << "face " << i << " has the area " << area << " in plan";
        }
        // Two neighbours of the same winding run along their common edge in opposite directions,
        // as (1, 2) and (2, 1). Every face is known to be counter-clockwise by the time the sides
        // are compared, so the same pair twice puts two faces on one side of an edge.
        for (int corner = 0; corner < 3; ++corner) sides.emplace_back(face.v[corner], face.v[(corner + 1) % 3]);
    }
    // Brings equal pairs together, as adjacent_find compares only neighbours.
    std::sort(sides.begin(), sides.end());
    if (const auto twice = std::adjacent_find(sides.begin(), sides.end()); twice != sides.end()) {
        return testing::AssertionFailure() << "two faces run from vertex " << twice->first << " to " << twice->second;
    }

    for (const auto& [channel, map] : mesh.maps) {
        if (auto sound = IsSoundMap(map, mesh.faces.size()); !sound) return sound << " in channel " << channel;
    }
    return testing::AssertionSuccess();
}
