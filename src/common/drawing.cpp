/*
 * Draws curves as chains of straight segments, each handed to the viewport by its own call. The
 * polyline lays quarter arcs end to end, and each arc passes its chords to DrawSegment.
 */
#include "common/drawing.h"

#include <cassert>

void DrawSegment(GraphicsWindow* gw, Point3 from, Point3 to) {
    const Point3 ends[] = {from, to};
    gw->segment(ends, TRUE);
}

void DrawQuarterArc(GraphicsWindow* gw, Point3 start, Point3 corner, Point3 end) {
    constexpr int kSegments = 10;
    constexpr float kHalfTurnsPerSegment = 0.5f / kSegments;

    // The corner opposite `corner` in a parallelogram: start (1, 0), corner (1, 1) and end (0, 1)
    // give (0, 0), with u and v as the half axes.
    const Point3 centre = start + end - corner;
    const Point3 u = start - centre, v = end - centre;
    Point3 previous = start;
    for (int i = 1; i <= kSegments; ++i) {
        const float angle = i * kHalfTurnsPerSegment * PI;
        const Point3 next = centre + u * std::cos(angle) + v * std::sin(angle);
        DrawSegment(gw, previous, next);
        previous = next;
    }
}

// The arcs bend towards the control points of a Catmull-Rom curve. An inner span has two of those, and so two arcs.
void DrawRoundedPolyline(GraphicsWindow* gw, std::span<const Point3> points) {
    assert(points.size() >= 3);
    // Reads both neighbours, so i must lie between 1 and last - 1.
    const auto tangent = [&](std::size_t i) { return (points[i + 1] - points[i - 1]) / 6; };
    const std::size_t last = points.size() - 1;

    DrawQuarterArc(gw, points[0], points[1] - tangent(1), points[1]);
    // Three points make last 2 and skip this loop, leaving just the two end arcs.
    for (std::size_t i = 1; i + 1 < last; ++i) {
        const Point3 leaving = points[i] + tangent(i), arriving = points[i + 1] - tangent(i + 1);
        const Point3 middle = (leaving + arriving) * 0.5f;
        DrawQuarterArc(gw, points[i], leaving, middle);
        DrawQuarterArc(gw, middle, arriving, points[i + 1]);
    }
    DrawQuarterArc(gw, points[last - 1], points[last - 1] + tangent(last - 1), points[last]);
}
