// The strips of a terrain: bands along picked splines, which its texture follows and its outline shows.
#pragma once

#include <vector>

#include "host/matrix.h"
#include "host/param_block.h"
#include "host/poly_shape.h"

// A vertex of a strip's line, in world space. Each direction is a level unit vector.
struct VertexFrame {
    Point3 position;
    Point3 ahead;  // Along the segment that starts here or, at an open line's end, that ends here.
    Point3 right;  // Square to that.
    Point3 perp;   // Halves the corner, on the side of `right`.
};

// Each frame and the next make a segment, so a closed line ends with its first again. Empty without a segment.
using StripLine = std::vector<VertexFrame>;

struct Strip {
    std::vector<StripLine> lines;
    int channel;
    float halfWidth;  // The unit of its texture coordinates.
    float halfZone;   // How far to each side it maps faces.
    float angle;      // In radians.
};

// A width that can be divided by.
constexpr float NonZeroWidth(float width) { return width == 0 ? 0.001f : width; }

// The strips at time 0, in the order of their slots.
std::vector<Strip> CollectStrips(IParamBlock2* pblock);

// Four lines for each line of each strip: both edges of its zone, then both edges of its mapping width.
PolyShape StripOutline(const std::vector<Strip>& strips, const Matrix3& worldToTerrain);
