// Points in plan and the segments between them: what a triangulation has to keep.
#pragma once

#include <vector>

#include "host/point.h"

struct GraphSegment {
    int a = 0, b = 0;
    bool split = false;  // The mesh is to be cut open here.
};

struct PlanarGraph {
    std::vector<Point2> points;
    std::vector<GraphSegment> segments;
};

// Twice the area of a triangle, positive when it is counter-clockwise. In double precision, products of floats that lie
// near each other are exact.
inline double DoubledArea(Point2 a, Point2 b, Point2 c) {
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

inline double Distance(Point2 a, Point2 b) {
    const double x = double{b.x} - a.x;
    const double y = double{b.y} - a.y;
    return std::sqrt(x * x + y * y);
}
