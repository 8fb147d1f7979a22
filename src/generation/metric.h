#pragma once

#include "host/point.h"

// A linear map of the plane, as the images of (1, 0) and (0, 1).
struct Metric2 {
    Point2 col0;
    Point2 col1;

    Point2 Apply(Point2 v) const { return col0 * v.x + col1 * v.y; }
    float Determinant() const { return col0.x * col1.y - col0.y * col1.x; }
    Metric2 Transpose() const { return {{col0.x, col1.x}, {col0.y, col1.y}}; }

    Metric2 Inverse() const {
        const float f = 1 / Determinant();
        return {Point2{col1.y, -col0.y} * f, Point2{-col1.x, col0.x} * f};
    }
};
