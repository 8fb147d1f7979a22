// The edges that the mesher should make at each node: short across a bend of the ground, long where it is flat, and
// changing gradually from node to node. Lengths are in cells here, so that the world's scale cannot overflow anything.
#pragma once

#include "generation/height_grid.h"
#include "generation/metric.h"

// The length of the edges along the border of the grid, as a share of its side.
constexpr float kBorderEdgeShare = 0.1f;

// At each node the preferred edges end on an ellipse, kept as the points where it meets the X axis and where it is
// highest. Those are conjugate, so as the columns of a matrix they map the unit circle onto the ellipse.
struct DistortionField {
    Plane<float> axisX;
    Plane<float> topX;
    Plane<float> topY;

    // From vectors of length 1 to the preferred edges in the world, at the grid's node for the position.
    Metric2 MetricAt(const HeightGrid& grid, Point2 position) const {
        const auto [x, y] = grid.NodeAt(position);
        return {Point2{axisX[y][x], 0} * grid.cellSize, Point2{topX[y][x], topY[y][x]} * grid.cellSize};
    }
};

// No edge is asked to be shorter than a cell, or than `shortestEdge` world units. Shows a progress bar.
DistortionField BuildDistortion(const HeightGrid& grid, float shortestEdge);
