// How meshes and shapes show in a viewport.

#include "host/driver/node_drawing.h"
#include "host/mesh_edges.h"
#include "host/poly_shape.h"

Point3 GetUIColor(int which) { return which == COLOR_SELECTION ? Point3{1, 1, 1} : Point3{1, 0.8f, 0.1f}; }

void Mesh::render(GraphicsWindow* gw, const Material* materials, const RECT* /*damage*/, int compFlags,
                  int numMat) const {
    // Selection wins over the material. With neither, the window keeps the line colour it already
    // had.
    if (compFlags & COMP_OBJSELECTED) {
        gw->setColor(LINE_COLOR, GetUIColor(COLOR_SELECTION));
    } else if (numMat > 0) {
        // The first material alone gives the wire colour. The pointer is not read when numMat is
        // 0, so it may then be null.
        gw->setColor(LINE_COLOR, materials->Kd);
    }
    MeshTempData topology(this);
    gw->startSegments();
    for (const MEdge& edge : topology.AdjEList()->edges) {
        const Point3 ends[] = {verts[edge.v[0]], verts[edge.v[1]]};
        gw->segment(ends, edge.Visible(faces));
    }
    gw->endSegments();
}

BOOL Mesh::select(GraphicsWindow* gw, const Material* /*materials*/, const HitRegion* region, BOOL abortOnHit) const {
    return standin::Touches(gw, *region, [&] {
        for (const Face& face : faces) {
            const Point3 corners[] = {verts[face.v[0]], verts[face.v[1]], verts[face.v[2]]};
            gw->triangle(corners);
            // With abortOnHit, one hit answers the question, so the remaining faces are not
            // tested.
            if (abortOnHit && gw->checkHitCode()) break;
        }
    });
}

void PolyShape::Render(GraphicsWindow* gw, const Material* /*materials*/, const RECT* /*damage*/, int /*compFlags*/,
                       int /*numMat*/) const {
    gw->startSegments();
    for (const PolyLine& line : lines) {
        const std::size_t count = line.pts.size();
        // Each step joins point i to the one before it. With 4 points, an open line starts at 1
        // and draws 0-1, 1-2 and 2-3; a closed one starts at 0, where (0 + 3) % 4 adds the segment
        // 3-0. An empty line never enters the loop, so the remainder is never taken by zero.
        for (std::size_t i = line.closed ? 0 : 1; i < count; ++i) {
            const Point3 ends[] = {line.pts[(i + count - 1) % count].p, line.pts[i].p};
            gw->segment(ends, TRUE);
        }
    }
    gw->endSegments();
}
