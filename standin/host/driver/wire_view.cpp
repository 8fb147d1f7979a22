/*
 * Draws segments into a picture with cairo or, while GW_PICK is set, tests segments and triangles
 * against the hit region instead. Both ways take points through toCamera to pixel coordinates,
 * with the depth in z, so setTransform must come first. Drawing also needs startSegments before
 * and endSegments after. A pick gathers its smallest depth in hitDepth, while LogHit separately
 * keeps the closest node until ClearHits.
 */
#include "host/driver/wire_view.h"

#include <algorithm>
#include <cassert>

#include <cairo.h>

namespace standin {
namespace {

constexpr COLORREF kBackground = RGB(44, 47, 54);
constexpr double kLineWidth = 0.8;

Point2 Flat(Point3 p) { return {p.x, p.y}; }

// Cairo's fixed-point coordinates end at about eight million pixels.
bool WithinReach(Point3 p) { return std::abs(p.x) < 1e6f && std::abs(p.y) < 1e6f; }

// Twice the signed area.
float Area(Point2 a, Point2 b, Point2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Point2 Centre(IPoint2 pixel) { return {pixel.x + 0.5f, pixel.y + 0.5f}; }

}  // namespace

WireView::WireView() { SetCamera(Camera::Framing(Box3{{-200, -200, 0}, {200, 200, 0}}, 640, 640, 0, 0)); }

void WireView::SetCamera(const Camera& view) {
    camera = view;
    // The old picture may have another size. Dropping it makes startSegments begin a new one.
    picture = {};
}

IPoint2 WireView::Project(Point3 world) const {
    const Point3 p = world * camera.worldToCamera;
    // A plain cast would round towards zero and put -0.5 in pixel 0 instead of -1.
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

void WireView::Clear() { picture = Image(camera.width, camera.height, kBackground); }

Point3 WireView::SnapPoint(IPoint2 pixel) {
    const Matrix3 toWorld = Inverse(camera.worldToCamera);
    const Point3 origin = Point3{Centre(pixel).x, Centre(pixel).y, 0} * toWorld;
    const Point3 ray = VectorTransform({0, 0, 1}, toWorld);
    // Follows the ray to where z is 0. From a height of 100 with ray.z at -0.5, the factor is
    // -200, and the point ends at 100 - 100 = 0. The view must not run level with the ground.
    const Point3 ground = origin - ray * (origin.z / ray.z);
    return {std::round(ground.x), std::round(ground.y), 0};
}

void WireView::SnapPreview(IPoint2 pixel) {
    const Point3 across[] = {{-1, 0, 0}, {1, 0, 0}}, along[] = {{0, -1, 0}, {0, 1, 0}};
    setTransform(TransMatrix(SnapPoint(pixel)));
    setColor(LINE_COLOR, GetUIColor(COLOR_SEL_GIZMOS));
    startSegments();
    segment(across, TRUE);
    segment(along, TRUE);
    endSegments();
}

void WireView::LogHit(INode* node, float distance) {
    // At equal distances the node logged first stays.
    if (closestHit && distance >= closestDistance) return;
    closestHit = node;
    closestDistance = distance;
}

void WireView::startSegments() {
    if (Picking()) return;
    if (picture.Width() == 0) Clear();
    canvas = picture.Draw();
    cairo_set_line_width(canvas.get(), kLineWidth);
}

void WireView::segment(const Point3* ends, int visible) {
    const Point3 a = ends[0] * toCamera, b = ends[1] * toCamera;
    // One end out of reach drops the whole segment, and a NaN coordinate fails the comparisons
    // too.
    if (!visible || !WithinReach(a) || !WithinReach(b)) return;
    if (Picking()) return TestSegment(a, b);
    assert(canvas);
    cairo_set_source_rgb(canvas.get(), lineColor.x, lineColor.y, lineColor.z);
    cairo_move_to(canvas.get(), a.x, a.y);
    cairo_line_to(canvas.get(), b.x, b.y);
    cairo_stroke(canvas.get());
}

void WireView::triangle(const Point3* corners) {
    if (!Picking()) return;
    const Point3 a = corners[0] * toCamera, b = corners[1] * toCamera, c = corners[2] * toCamera;
    const Point2 p = Centre(hitRegion.point);
    const float area = Area(Flat(a), Flat(b), Flat(c));
    // These are the weights of the corners at p. Dividing by the signed area makes them positive
    // inside for either winding. With an area of 0 they cannot all pass the test below, so a
    // triangle seen edge-on is left to its sides.
    const float u = Area(p, Flat(b), Flat(c)) / area, v = Area(Flat(a), p, Flat(c)) / area, w = 1 - u - v;
    if (u >= 0 && v >= 0 && w >= 0) return NoteHit(u * a.z + v * b.z + w * c.z);
    TestSegment(a, b);
    TestSegment(b, c);
    TestSegment(c, a);
}

void WireView::TestSegment(Point3 a, Point3 b) {
    const Point2 p = Centre(hitRegion.point), along = Flat(b - a);
    const float squared = DotProd(along, along);
    // Clamping keeps the nearest point on the segment: t = 1.3 becomes 1, the end b. A segment
    // seen end-on has no length here and uses a.
    const float t = squared > 0 ? std::clamp(DotProd(p - Flat(a), along) / squared, 0.0f, 1.0f) : 0;
    const Point3 nearest = a + (b - a) * t;
    if (Length(Flat(nearest) - p) <= hitRegion.epsilon) NoteHit(nearest.z);
}

void WireView::NoteHit(float depth) {
    // clearHitCode resets only the flag, so the first hit must overwrite the old depth.
    hitDepth = hit ? std::min(hitDepth, depth) : depth;
    hit = true;
}

}  // namespace standin
