#pragma once

#include <array>
#include <optional>

#include "host/box.h"

// A smooth surface over a face's plan triangle, tangent at each corner to the plane of that corner's normal. An edge's
// curve depends only on its two ends, so the patches of neighbouring faces meet.
class CubicTrianglePatch {
public:
    // The normals may have any length. Where one gives no slope, the patch leaves that corner along the flat face.
    CubicTrianglePatch(const std::array<Point3, 3>& corners, const std::array<Point3, 3>& normals);

    // None outside the triangle, and anywhere on one without area. A height is always finite.
    std::optional<float> Evaluate(Point2 p) const;
    // The height at the rim, for a point that misses the triangle by no more than rounding.
    std::optional<float> EvaluateNearMiss(Point2 p) const;
    // Around every point for which either of them answers.
    FBox2 Reach() const;

private:
    // Of the three corners, with the sum 1.
    struct Weights {
        double w, u, v;

        bool Inside() const { return w >= 0 && u >= 0 && v >= 0; }
    };

    Weights WeightsAt(Point2 p) const;
    std::optional<float> Blend(Weights weights) const;
    FBox2 Bounds() const;
    bool PointInTriangle2D(Point2 p) const { return WeightsAt(p).Inside(); }
    bool TriangleOverlapsBox(const FBox2& box) const;

    std::array<Point2, 3> corner;
    // The control heights times their Bernstein weights. The digits are the powers of w, u and v.
    float c300, c210, c201, c120, c111, c102, c030, c021, c012, c003;
};
