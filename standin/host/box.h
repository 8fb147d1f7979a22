// Axis-aligned boxes, empty at first and grown by adding points.
#pragma once

#include <algorithm>
#include <limits>

#include "host/point.h"

struct FBox2 {
    static constexpr float kFar = std::numeric_limits<float>::infinity();

    Point2 pmin{kFar, kFar};
    Point2 pmax{-kFar, -kFar};

    // The boundary belongs to the box.
    bool Contains(Point2 p) const { return p.x >= pmin.x && p.x <= pmax.x && p.y >= pmin.y && p.y <= pmax.y; }
    bool Overlaps(const FBox2& other) const {
        // Searches call this with outcomes that cannot be predicted, so one branch is cheaper than four.
        return (other.pmax.x >= pmin.x) & (other.pmin.x <= pmax.x) & (other.pmax.y >= pmin.y) &
               (other.pmin.y <= pmax.y);
    }
    FBox2 Enlarged(float margin) const { return {pmin - Point2{margin, margin}, pmax + Point2{margin, margin}}; }

    FBox2& operator+=(Point2 p) { return *this += FBox2{p, p}; }
    FBox2& operator+=(const FBox2& other) {
        pmin = {std::min(pmin.x, other.pmin.x), std::min(pmin.y, other.pmin.y)};
        pmax = {std::max(pmax.x, other.pmax.x), std::max(pmax.y, other.pmax.y)};
        return *this;
    }
};

struct Box3 {
    static constexpr float kFar = FBox2::kFar;
    static constexpr int kCorners = 8;

    Point3 pmin{kFar, kFar, kFar};
    Point3 pmax{-kFar, -kFar, -kFar};

    void Init() { *this = {}; }
    bool IsEmpty() const { return pmin.x > pmax.x; }
    // Corner i: bits 0, 1 and 2 choose the high x, y and z.
    Point3 operator[](int i) const {
        return {i & 1 ? pmax.x : pmin.x, i & 2 ? pmax.y : pmin.y, i & 4 ? pmax.z : pmin.z};
    }

    Box3& operator+=(Point3 p) {
        pmin = {std::min(pmin.x, p.x), std::min(pmin.y, p.y), std::min(pmin.z, p.z)};
        pmax = {std::max(pmax.x, p.x), std::max(pmax.y, p.y), std::max(pmax.z, p.z)};
        return *this;
    }
};
