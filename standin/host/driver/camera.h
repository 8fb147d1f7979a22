#pragma once

#include <span>

#include "host/box.h"
#include "host/matrix.h"

namespace standin {

// An orthographic view. Camera space is measured in pixels: x to the right, y down, z away from the eye.
struct Camera {
    int width = 0;
    int height = 0;
    Matrix3 worldToCamera;

    // A view that just shows the points or the box. Angles are in degrees: `turn` swings the eye counter-clockwise from
    // the south, and `tilt` lowers it from straight above.
    static Camera Framing(std::span<const Point3> points, int width, int height, float turn, float tilt);
    static Camera Framing(const Box3& box, int width, int height, float turn, float tilt);
};

}  // namespace standin
