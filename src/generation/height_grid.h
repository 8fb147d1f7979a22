#pragma once

#include <algorithm>
#include <cstdint>

#include "generation/plane.h"
#include "host/point.h"

// Counted from 1, as in the parameters.
using MaterialId = std::uint16_t;

// The cell, from 0 to `last`, that a grid coordinate falls in. Safe for any number, however large.
inline int ClampedCell(float coordinate, int last) {
    return coordinate > 0 ? static_cast<int>(std::min(coordinate, static_cast<float>(last))) : 0;
}

// The ground, as a square of nodes. Node (x, y) lies at origin + (x, y) * cellSize in the world.
struct HeightGrid {
    Point2 origin;
    float cellSize = 0;
    Plane<float> heights;
    Plane<MaterialId> materialIds;

    // Nodes along each side.
    int Size() const { return heights.Width(); }

    Point2 ToGrid(Point2 position) const { return (position - origin) / cellSize; }

    // Beyond the grid, the slope of the border cell goes on.
    float HeightAt(Point2 position) const {
        const Point2 g = ToGrid(position);
        const int x = ClampedCell(g.x, Size() - 2);
        const int y = ClampedCell(g.y, Size() - 2);
        const float fx = g.x - x;
        const float fy = g.y - y;
        const auto along = [&](const float* row) { return row[x] * (1 - fx) + row[x + 1] * fx; };
        return along(heights[y]) * (1 - fy) + along(heights[y + 1]) * fy;
    }

    // The node at the lower left of a position or, beyond the grid, the nearest one on the border.
    IPoint2 NodeAt(Point2 position) const {
        const Point2 g = ToGrid(position);
        return {ClampedCell(g.x, Size() - 1), ClampedCell(g.y, Size() - 1)};
    }

    MaterialId MaterialIdAt(Point2 position) const {
        const IPoint2 node = NodeAt(position);
        return materialIds[node.y][node.x];
    }
};
