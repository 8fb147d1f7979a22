// Inserts: outlines that are worked into the terrain's mesh, to mark, pierce, trim or cut it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "generation/planar_graph.h"
#include "host/mnmesh.h"

// Every face of a terrain is in this one group, with inserts or without.
constexpr DWORD kTerrainSmoothingGroup = 1;

// One line of an insert's shape, in world plan.
struct InsertContour {
    std::vector<Point2> points;
    int id = 1;
    int type = 0;  // An InsertType; it acts only when the contour is closed.
    bool closed = false;
    bool split = false;
};

// Triangulates a terrain, given as its vertices and its border, so that edges run along the contours; then applies
// their types and cuts. The result lies at height 0, and a face that no contour gives an ID has material 0.
// None when a contour is not finite or absurdly far away, or the triangulation fails.
std::optional<MNMesh> MeshWithInserts(PlanarGraph terrain, std::span<const InsertContour> contours);
