// Points in plan and the segments between them: what a triangulation has to keep.
#pragma once

#include <vector>

#include "common/geometry.h"

struct GraphSegment {
    int a = 0, b = 0;
    bool split = false;  // The mesh is to be cut open here.
};

struct PlanarGraph {
    std::vector<Point2> points;
    std::vector<GraphSegment> segments;
};

inline double Distance(Point2 a, Point2 b) {
    const double x = double{b.x} - a.x;
    const double y = double{b.y} - a.y;
    return std::sqrt(x * x + y * y);
}
