// Shapes made of straight segments.
#pragma once

#include <utility>
#include <vector>

#include "host/point.h"
#include "windows/types.h"

class GraphicsWindow;
struct Material;

struct PolyPt {
    Point3 p;
};

// A closed line does not repeat its first point.
struct PolyLine {
    std::vector<PolyPt> pts;
    bool closed = false;

    bool IsClosed() const { return closed; }
    void Append(PolyPt point) { pts.push_back(point); }
};

struct PolyShape {
    std::vector<PolyLine> lines;

    void NewShape() { lines.clear(); }
    void Append(PolyLine line) { lines.push_back(std::move(line)); }
    // Draws the lines in the window's current colour.
    void Render(GraphicsWindow* gw, const Material* materials, const RECT* damage, int compFlags, int numMat) const;
};
