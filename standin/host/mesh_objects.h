// The host's own objects that hold a mesh.
#pragma once

#include "host/mesh.h"
#include "host/mnmesh.h"
#include "host/object.h"

class TriObject final : public GeomObject {
public:
    Mesh mesh;

    Class_ID ClassID() override { return triObjectClassID; }
    RefTargetHandle Clone(RemapDir& remap) override;
    IOResult Save(ISave* isave) override { return mesh.Save(isave); }
    IOResult Load(ILoad* iload) override { return mesh.Load(iload); }

    using GeomObject::Display;
    using GeomObject::GetWorldBoundBox;
    int Display(TimeValue t, INode* node, ViewExp* vpt, int flags) override;
    int HitTest(TimeValue t, INode* node, int type, int crossing, int flags, IPoint2* point, ViewExp* vpt) override;
    void GetWorldBoundBox(TimeValue t, INode* node, ViewExp* vpt, Box3& box) override;
    Mesh* GetRenderMesh(TimeValue t, INode* node, View* view, BOOL& needDelete) override;
};

// The result of a conversion, or the base of a plug-in's own class: it is neither drawn nor saved.
class PolyObject : public GeomObject {
public:
    MNMesh mm;

    Class_ID ClassID() override { return polyObjectClassID; }
    Mesh* GetRenderMesh(TimeValue t, INode* node, View* view, BOOL& needDelete) override;
};
