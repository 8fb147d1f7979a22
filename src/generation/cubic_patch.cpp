#include "generation/cubic_patch.h"

#include <algorithm>
#include <limits>

#include "common/geometry.h"

namespace {

constexpr float kThird = 1.0f / 3;
constexpr float kTwoThirds = 0.666666f;

// The height of the tangent plane at p, a fraction t of the way to q.
float TangentHeight(Point3 p, Point3 normal, Point3 q, float t) {
    const float height = p.z + t * ((p.x - q.x) * normal.x + (p.y - q.y) * normal.y) / normal.z;
    return std::isfinite(height) ? height : std::lerp(p.z, q.z, t);
}

// How far rounding may have moved a point that belongs to a face with these bounds: a step of its coordinates and, as
// those can be close to zero, a few steps of the face's size.
float RoundingError(const FBox2& box) {
    constexpr float kStep = std::numeric_limits<float>::epsilon();
    constexpr float kSizeSteps = 4;
    const float magnitude = std::max({-box.pmin.x, -box.pmin.y, box.pmax.x, box.pmax.y});
    const Point2 sizeError = box.pmax * (kSizeSteps * kStep) - box.pmin * (kSizeSteps * kStep);
    return magnitude * kStep + std::max(sizeError.x, sizeError.y);
}

}  // namespace

CubicTrianglePatch::CubicTrianglePatch(const std::array<Point3, 3>& corners, const std::array<Point3, 3>& normals)
    : corner{MakePoint2(corners[0]), MakePoint2(corners[1]), MakePoint2(corners[2])} {
    // Measured from the first corner, the centroid stays exact far from the origin.
    const Point3 origin{corner[0].x, corner[0].y, 0};
    const std::array<Point3, 3> p{corners[0] - origin, corners[1] - origin, corners[2] - origin};
    const Point3 centroid = (p[0] + p[1] + p[2]) / 3;
    const auto alongEdge = [&](int from, int to) { return 3 * TangentHeight(p[from], normals[from], p[to], kThird); };
    const auto inwards = [&](int from) { return TangentHeight(p[from], normals[from], centroid, kTwoThirds); };

    c300 = p[0].z;
    c030 = p[1].z;
    c003 = p[2].z;
    c210 = alongEdge(0, 1);
    c201 = alongEdge(0, 2);
    c120 = alongEdge(1, 0);
    c021 = alongEdge(1, 2);
    c102 = alongEdge(2, 0);
    c012 = alongEdge(2, 1);
    c111 = 2 * (inwards(0) + inwards(1) + inwards(2));
}

std::optional<float> CubicTrianglePatch::Evaluate(Point2 p) const {
    const Weights weights = WeightsAt(p);
    return weights.Inside() ? Blend(weights) : std::nullopt;
}

std::optional<float> CubicTrianglePatch::EvaluateNearMiss(Point2 p) const {
    if (!TriangleOverlapsBox(FBox2{p, p}.Enlarged(RoundingError(Bounds())))) return std::nullopt;
    const Weights weights = WeightsAt(p);
    const double w = std::max(weights.w, 0.0), u = std::max(weights.u, 0.0), v = std::max(weights.v, 0.0);
    const double sum = w + u + v;
    return Blend({w / sum, u / sum, v / sum});
}

FBox2 CubicTrianglePatch::Reach() const {
    const FBox2 bounds = Bounds();
    return bounds.Enlarged(RoundingError(bounds));
}

// A triangle without area gives weights that are neither inside nor finite.
CubicTrianglePatch::Weights CubicTrianglePatch::WeightsAt(Point2 p) const {
    const double w = DoubledArea(p, corner[1], corner[2]);
    const double u = DoubledArea(p, corner[2], corner[0]);
    const double v = DoubledArea(p, corner[0], corner[1]);
    const double scale = 1 / (w + u + v);
    return {w * scale, u * scale, v * scale};
}

std::optional<float> CubicTrianglePatch::Blend(Weights weights) const {
    const auto [w, u, v] = weights;
    const double height = w * w * (w * c300 + u * c210 + v * c201) + u * u * (u * c030 + w * c120 + v * c021) +
                          v * v * (v * c003 + u * c012 + w * c102) + u * v * w * c111;
    if (std::abs(height) <= std::numeric_limits<float>::max()) return static_cast<float>(height);
    return std::nullopt;
}

FBox2 CubicTrianglePatch::Bounds() const {
    FBox2 box;
    for (const Point2 point : corner) box += point;
    return box;
}

// An edge that passes through the box crosses one of its diagonals.
bool CubicTrianglePatch::TriangleOverlapsBox(const FBox2& box) const {
    const Point2 topLeft{box.pmin.x, box.pmax.y};
    const Point2 bottomRight{box.pmax.x, box.pmin.y};
    for (const Point2 boxCorner : {box.pmin, box.pmax, topLeft, bottomRight}) {
        if (PointInTriangle2D(boxCorner)) return true;
    }
    for (int i = 0; i < 3; ++i) {
        const Point2 from = corner[i], to = corner[(i + 1) % 3];
        if (box.Contains(from) || SegmentsCross2D(from, to, topLeft, bottomRight) ||
            SegmentsCross2D(from, to, box.pmin, box.pmax)) {
            return true;
        }
    }
    return false;
}
