// Constrained triangulation, by the Triangle library.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "generation/planar_graph.h"

// Covers what the segments enclose. Its own segments are the pieces of those given, and the pieces on its border count
// as split. It has no point that no triangle uses.
struct Triangulation : PlanarGraph {
    std::vector<std::array<int, 3>> triangles;
};

enum class Refinement {
    kNone,     // Adds no point, so every triangle is counter-clockwise.
    kQuality,  // Adds points, up to a limit, against angles below 20 degrees. Rounded, they may flatten or turn a face.
};

// The graph must be clean. None when Triangle fails, or asks for more than `memoryCap` bytes at one time.
std::optional<Triangulation> Triangulate(const PlanarGraph& graph, Refinement refinement, std::size_t memoryCap);
