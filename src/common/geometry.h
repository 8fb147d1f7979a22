// Geometry in plan, that is seen from above.
#pragma once

#include <optional>
#include <span>

#include "host/matrix.h"

constexpr Point2 MakePoint2(Point3 p) { return {p.x, p.y}; }

// Positive when b points to the left of a.
constexpr float Cross2D(Point2 a, Point2 b) { return a.x * b.y - a.y * b.x; }

// Twice the area of a triangle, positive when it is counter-clockwise. Exchanging b and c changes the sign and nothing
// else, so rounding cannot put a point a outside both faces of an edge.
inline double DoubledArea(Point2 a, Point2 b, Point2 c) {
    return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x);
}

// Whether each segment has one end strictly to the left of the other and one end not. So collinear segments never
// cross, and one that only touches another crosses it when it leaves to the left.
bool SegmentsCross2D(Point2 a0, Point2 a1, Point2 b0, Point2 b1);

// Whether a ray from p towards +x meets the edge from a to b. An edge owns its lower end but not its upper one, so a
// ray through a corner counts once, and a level edge never counts.
bool RayCrossesEdge(Point2 p, Point2 a, Point2 b);

// The even-odd rule. The last corner joins the first.
bool PointInPolygon2D(Point2 p, std::span<const Point2> polygon);

// None for a transform that flattens space, such as a scale of zero, also when rounding has left it a trace of depth.
std::optional<Matrix3> TryInverse(const Matrix3& tm);
