/*
 * Fits points into a picture by rotating them into view, measuring their bounds there, then
 * centring and scaling.
 */
#include "host/driver/camera.h"

#include <vector>

namespace standin {

Camera Camera::Framing(std::span<const Point3> points, int width, int height, float turn, float tilt) {
    constexpr float kFill = 0.94f;

    Matrix3 view;
    view.RotateZ(-turn * DEG_TO_RAD);
    view.RotateX(-tilt * DEG_TO_RAD);
    Box3 seen;
    for (const Point3 p : points) seen += p * view;
    // Without points the view centres on the origin.
    if (seen.IsEmpty()) seen += Point3{};

    const Point3 size = seen.pmax - seen.pmin;
    // The tighter side decides. For 100 by 50 units in 200 by 200 pixels, this is 0.5 / 0.94, so
    // the width fills 188 pixels.
    const float unitsPerPixel = std::max(size.x / width, size.y / height) / kFill;
    // A single point has no size, and its zero cannot be inverted.
    const float zoom = std::isnormal(unitsPerPixel) ? 1 / unitsPerPixel : 1;
    view.Translate(seen.pmin * -0.5f - seen.pmax * 0.5f);
    // Pixel rows count downwards, so y is flipped.
    view.Scale({zoom, -zoom, -zoom});
    view.Translate({width * 0.5f, height * 0.5f, 0});
    return {width, height, view};
}

Camera Camera::Framing(const Box3& box, int width, int height, float turn, float tilt) {
    std::vector<Point3> corners(box.IsEmpty() ? 0 : Box3::kCorners);
    for (int i = 0; i < std::ssize(corners); ++i) corners[i] = box[i];
    return Framing(corners, width, height, turn, tilt);
}

}  // namespace standin
