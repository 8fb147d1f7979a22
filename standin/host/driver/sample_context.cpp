/*
 * Gives a map the point being shaded, which is kept in camera space, and converts points from
 * there to world or object space. The matrices are worked out once, while At starts each sample by
 * setting the point and emptying the colour cache.
 */
#include "host/driver/sample_context.h"

#include "host/node.h"

namespace standin {

// The inverse for object space is taken from objectToCamera, so that member must stay declared
// before it.
SampleContext::SampleContext(INode* node, TimeValue time, const Matrix3& worldToCamera)
    : node(node),
      time(time),
      objectToCamera(node ? node->GetObjectTM(time) * worldToCamera : worldToCamera),
      cameraToWorld(Inverse(worldToCamera)),
      cameraToObject(Inverse(objectToCamera)) {}

SampleContext& SampleContext::At(Point3 objectPoint) {
    cameraPoint = objectPoint * objectToCamera;
    gbufID = 0;
    colors.clear();
    return *this;
}

Point3 SampleContext::PointTo(Point3 point, RefFrame frame) {
    if (frame == REF_CAMERA) return point;
    return point * (frame == REF_WORLD ? cameraToWorld : cameraToObject);
}

BOOL SampleContext::GetCache(Texmap* map, AColor& color) {
    for (const auto& [owner, cached] : colors) {
        if (owner != map) continue;
        color = cached;
        return TRUE;
    }
    return FALSE;
}

}  // namespace standin
