// Drawing helpers. Those for a viewport come between startSegments and endSegments, in the current transform and
// colour.
#pragma once

#include <span>
#include <string_view>

#include "host/viewport.h"
#include "windows/gdi.h"

void DrawSegment(GraphicsWindow* gw, Point3 from, Point3 to);

// The quarter of an ellipse that leaves `start` heading for `corner` and reaches `end` coming from it.
void DrawQuarterArc(GraphicsWindow* gw, Point3 start, Point3 corner, Point3 end);

// A smooth curve through three or more points.
void DrawRoundedPolyline(GraphicsWindow* gw, std::span<const Point3> points);

// In the context's current font and colours.
inline void DrawTextAt(HDC dc, int x, int y, std::string_view text) {
    TextOutA(dc, x, y, text.data(), static_cast<int>(text.size()));
}
