#include "host/driver/camera.h"

namespace standin {

Camera Camera::Framing(const Box3& box, int width, int height, float turn, float tilt) {
    constexpr float kFill = 0.94f;

    Matrix3 view;
    view.RotateZ(-turn * DEG_TO_RAD);
    view.RotateX(-tilt * DEG_TO_RAD);
    Box3 seen;
    for (int i = 0; i < Box3::kCorners; ++i) seen += box.IsEmpty() ? Point3{} : box[i] * view;

    const Point3 size = seen.pmax - seen.pmin;
    const float unitsPerPixel = std::max(size.x / width, size.y / height) / kFill;
    const float zoom = std::isnormal(unitsPerPixel) ? 1 / unitsPerPixel : 1;
    view.Translate(seen.pmin * -0.5f - seen.pmax * 0.5f);
    view.Scale({zoom, -zoom, -zoom});
    view.Translate({width * 0.5f, height * 0.5f, 0});
    return {width, height, view};
}

}  // namespace standin
