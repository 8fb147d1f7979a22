/*
 * Connects the mesh objects to the host's drawing, picking and rendering. TriObject leaves the
 * work to its mesh and lends that mesh to the renderer, while PolyObject makes a new triangle mesh
 * at each request, which the caller must delete.
 */
#include "host/mesh_objects.h"

#include "host/driver/node_drawing.h"

RefTargetHandle TriObject::Clone(RemapDir& remap) {
    auto* clone = new TriObject;
    clone->mesh = mesh;
    BaseClone(this, clone, remap);
    return clone;
}

int TriObject::Display(TimeValue t, INode* node, ViewExp* vpt, int /*flags*/) {
    const int flags = node->Selected() ? COMP_ALL | COMP_OBJSELECTED : COMP_ALL;
    mesh.render(standin::BeginNode(t, node, vpt), node->Mtls(), nullptr, flags, node->NumMtls());
    return 0;
}

int TriObject::HitTest(TimeValue t, INode* node, int /*type*/, int /*crossing*/, int flags, IPoint2* point,
                       ViewExp* vpt) {
    const HitRegion region = standin::RegionAround(*point);
    return mesh.select(standin::BeginNode(t, node, vpt), node->Mtls(), &region, flags & HIT_ABORTONHIT);
}

void TriObject::GetWorldBoundBox(TimeValue t, INode* node, ViewExp* /*vpt*/, Box3& box) {
    const Matrix3 tm = node->GetObjectTM(t);
    box.Init();
    // Transforming every vertex, not just the corners of a local box, keeps the box tight when the
    // node is rotated.
    for (const Point3 vertex : mesh.verts) box += vertex * tm;
}

Mesh* TriObject::GetRenderMesh(TimeValue /*t*/, INode* /*node*/, View* /*view*/, BOOL& needDelete) {
    // The mesh is still this object's member, so the caller must not delete it.
    needDelete = FALSE;
    return &mesh;
}

Mesh* PolyObject::GetRenderMesh(TimeValue /*t*/, INode* /*node*/, View* /*view*/, BOOL& needDelete) {
    auto* mesh = new Mesh;
    mm.OutToTri(*mesh);
    needDelete = TRUE;
    return mesh;
}
