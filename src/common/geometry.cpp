#include "common/geometry.h"

namespace {

// Rounding leaves the axes of a flat transform a few ten-millionths of their length out of their plane.
constexpr float kLeastThickness = 1e-5f;

bool Straddles(Point2 p, Point2 q, Point2 lineStart, Point2 lineEnd) {
    const Point2 direction = lineEnd - lineStart;
    return (Cross2D(direction, p - lineStart) > 0) != (Cross2D(direction, q - lineStart) > 0);
}

// With its rows cut to unit length, the determinant tells only how near the axes lie to one plane, whatever the scale.
// The inverse of those rows grows as they near it.
bool IsFlat(const Matrix3& tm) {
    const auto axis = [&](int i) {
        const Point3 row = tm.GetRow(i);
        return row / std::hypot(row.x, row.y, row.z);
    };
    const Matrix3 inverse = Inverse({axis(0), axis(1), axis(2), {}});
    const auto isShort = [&](int i) { return Length(inverse.GetRow(i)) < 1 / kLeastThickness; };
    return !(isShort(0) && isShort(1) && isShort(2));
}

}  // namespace

bool SegmentsCross2D(Point2 a0, Point2 a1, Point2 b0, Point2 b1) {
    return Straddles(b0, b1, a0, a1) && Straddles(a0, a1, b0, b1);
}

bool RayCrossesEdge(Point2 p, Point2 a, Point2 b) {
    if ((a.y <= p.y) == (b.y <= p.y)) return false;
    const double t = (double{p.y} - a.y) / (double{b.y} - a.y);
    return a.x + (double{b.x} - a.x) * t > p.x;
}

bool PointInPolygon2D(Point2 p, std::span<const Point2> polygon) {
    if (polygon.size() < 3) return false;
    bool inside = false;
    Point2 previous = polygon.back();
    for (const Point2 corner : polygon) {
        inside ^= RayCrossesEdge(p, previous, corner);
        previous = corner;
    }
    return inside;
}

std::optional<Matrix3> TryInverse(const Matrix3& tm) {
    const Matrix3 inverse = Inverse(tm);
    return IsFinite(tm) && IsFinite(inverse) && !IsFlat(tm) ? std::optional(inverse) : std::nullopt;
}
