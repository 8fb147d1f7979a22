/*
 * Turns lists of points into lines and meshes, wraps them in objects that a scene's nodes can
 * hold, and reads a node's final mesh back.
 */
#include "support/scenery.h"

#include <memory>
#include <utility>

#include "host/driver/spline_shape.h"
#include "host/mesh_objects.h"

PolyLine OpenLine(const std::vector<Point3>& points) {
    PolyLine line;
    for (const Point3 point : points) line.Append({point});
    return line;
}

// The closed flag joins the last point to the first, so the first is not repeated.
PolyLine ClosedLine(const std::vector<Point3>& points) { return {OpenLine(points).pts, true}; }

PolyLine Ring(Point3 centre, float radius, int points) {
    PolyLine ring{{}, true};
    for (int i = 0; i < points; ++i) {
        // Starts on the +x side; of 64 points, number 16 lies a quarter turn on.
        const double angle = 2 * std::numbers::pi * i / points;
        const Point3 offset{static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))};
        ring.Append({centre + offset});
    }
    return ring;
}

PolyLine Oblong(Point2 low, Point2 high, float z) {
    return ClosedLine({{low.x, low.y, z}, {high.x, low.y, z}, {high.x, high.y, z}, {low.x, high.y, z}});
}

std::vector<PolyLine> HillContours() {
    std::vector<PolyLine> rings(10);
    for (int i = 0; i < std::ssize(rings); ++i) rings[i] = Ring({0, 0, 5.0f * i}, 100.0f - 10 * i);
    return rings;
}

Mesh Quad(Point3 a, Point3 b, Point3 c, Point3 d) {
    Mesh mesh;
    mesh.verts = {a, b, c, d};
    // Bit k shows the edge from corner k to the next. 0b011 hides the edge from 2 to 0 and 0b110
    // the one from 0 to 2, which is the same diagonal.
    mesh.faces = {{{0, 1, 2}, 1, 0b011}, {{0, 2, 3}, 1, 0b110}};
    return mesh;
}

standin::Node* AddShape(standin::Scene& scene, std::string name, std::vector<PolyLine> lines) {
    return scene.AddNode(std::move(name), new standin::SplineShape({std::move(lines)}));
}

standin::Node* AddMesh(standin::Scene& scene, std::string name, Mesh mesh) {
    auto* object = new TriObject;
    object->mesh = std::move(mesh);
    return scene.AddNode(std::move(name), object);
}

Mesh EvaluatedMesh(INode* node) {
    BOOL needDelete = FALSE;
    Mesh* mesh = static_cast<GeomObject*>(node->EvalWorldState(0).obj)->GetRenderMesh(0, node, nullptr, needDelete);
    // The mesh is the caller's to delete only if needDelete says so. It is freed after the return
    // has copied it.
    const std::unique_ptr<Mesh> owned(needDelete ? mesh : nullptr);
    return *mesh;
}
