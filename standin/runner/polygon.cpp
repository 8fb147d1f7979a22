// Ear clipping: a convex corner is cut off when no other corner lies in the triangle that goes with it.
#include "runner/polygon.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace standin {
namespace {

struct FlatPoint {
    double x, y;

    bool operator==(const FlatPoint&) const = default;
};

// Positive when the way from a through b to c turns left.
double Turn(FlatPoint a, FlatPoint b, FlatPoint c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The polygon as seen along whichever axis shows most of it, and from the side on which it runs counter-clockwise.
std::vector<FlatPoint> Flatten(std::span<const Point3> corners) {
    using Axes = std::array<float Point3::*, 2>;
    constexpr Axes kViews[] = {{&Point3::x, &Point3::y}, {&Point3::y, &Point3::z}, {&Point3::z, &Point3::x}};
    const auto seen = [](Point3 p, Axes axes) { return FlatPoint{p.*axes[0], p.*axes[1]}; };

    Axes best = kViews[0];
    double largest = 0;
    for (const Axes axes : kViews) {
        double area = 0;
        for (std::size_t i = 2; i < corners.size(); ++i) {
            area += Turn(seen(corners[0], axes), seen(corners[i - 1], axes), seen(corners[i], axes));
        }
        if (std::abs(area) <= largest) continue;
        largest = std::abs(area);
        best = area > 0 ? axes : Axes{axes[1], axes[0]};
    }

    std::vector<FlatPoint> points;
    for (const Point3 corner : corners) points.push_back(seen(corner, best));
    return points;
}

// The corners that are not yet cut off.
class Outline {
public:
    explicit Outline(std::span<const Point3> corners) : points(Flatten(corners)) {
        const int count = static_cast<int>(points.size());
        for (int i = 0; i < count; ++i) {
            previous.push_back((i + count - 1) % count);
            next.push_back((i + 1) % count);
            if (!IsConvex(i)) dents.push_back(i);
        }
    }

    int Next(int corner) const { return next[corner]; }

    bool IsEar(int corner) const {
        const FlatPoint a = points[previous[corner]], b = points[corner], c = points[next[corner]];
        // An outline that reaches a hole along a slit passes some points twice.
        const auto intrudes = [&](int dent) {
            const FlatPoint p = points[dent];
            return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0 && p != a && p != b && p != c;
        };
        return IsConvex(corner) && std::none_of(dents.begin(), dents.end(), intrudes);
    }

    std::array<int, 3> CutOff(int corner) {
        const int before = previous[corner], after = next[corner];
        next[before] = after;
        previous[after] = before;
        std::erase(dents, corner);
        return {before, corner, after};
    }

private:
    bool IsConvex(int corner) const { return Turn(points[previous[corner]], points[corner], points[next[corner]]) > 0; }

    std::vector<FlatPoint> points;
    std::vector<int> previous;
    std::vector<int> next;
    std::vector<int> dents;  // If any corner lies in another's triangle, one that was never convex does.
};

}  // namespace

std::vector<std::array<int, 3>> DividePolygon(std::span<const Point3> corners) {
    assert(corners.size() >= 3);
    if (corners.size() == 3) return {{0, 1, 2}};

    Outline outline(corners);
    std::vector<std::array<int, 3>> triangles;
    int misses = 0;
    for (int corner = 1, left = static_cast<int>(corners.size()); left >= 3; corner = outline.Next(corner)) {
        // A whole round without an ear means that the rest crosses itself or has no area, and any division will do.
        const bool hopeless = misses >= left;
        if (hopeless || outline.IsEar(corner)) {
            triangles.push_back(outline.CutOff(corner));
            --left;
            if (!hopeless) misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

}  // namespace standin
