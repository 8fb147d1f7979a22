#include "terrain/land_object.h"

#include <memory>
#include <new>

#include "common/geometry.h"
#include "common/terrain_params.h"
#include "host/mesh_objects.h"

namespace {

constexpr ChunkID kMeshChunk = 0x000A;

}  // namespace

LandObject::LandObject() { GetLandObjectDesc()->MakeAutoParamBlocks(this); }

// The clone has the same settings, but no mesh until it is generated.
RefTargetHandle LandObject::Clone(RemapDir& remap) {
    auto* clone = new LandObject;
    clone->ReplaceReference(0, remap.CloneRef(pblock));
    BaseClone(this, clone, remap);
    return clone;
}

IOResult LandObject::Save(ISave* isave) {
    return WriteChunk(isave, kMeshChunk, [&] { return mesh.Save(isave); });
}

IOResult LandObject::Load(ILoad* iload) {
    return ForEachChunk(iload, [&](ChunkID id) { return id == kMeshChunk ? LoadMesh(iload) : IO_OK; });
}

// A failure leaves both the mesh and its index empty.
IOResult LandObject::LoadMesh(ILoad* iload) try {
    const IOResult result = mesh.Load(iload);
    heightIndex.Build(mesh);
    return result;
} catch (const std::bad_alloc&) {
    mesh = {};
    heightIndex.Free();
    return IO_ERROR;
}

// The splines, platforms and inserts count too, but none of their parameters can be animated and narrow the interval.
Interval LandObject::ObjectValidity(TimeValue t) {
    Interval valid = FOREVER;
    pblock->GetValue(kDummySize, t, iconSize, valid);
    return valid;
}

int LandObject::CanConvertToType(Class_ID type) {
    return type == triObjectClassID || type == mapObjectClassID || type == polyObjectClassID;
}

Object* LandObject::ConvertToType(TimeValue /*t*/, Class_ID type) {
    if (!CanConvertToType(type)) return nullptr;
    try {
        if (type == polyObjectClassID) {
            auto polygons = std::make_unique<PolyObject>();
            polygons->mm.AddTri(mesh);
            polygons->mm.FillInMesh();
            return polygons.release();
        }
        auto triangles = std::make_unique<TriObject>();
        triangles->mesh = mesh;
        return triangles.release();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

Mesh* LandObject::GetRenderMesh(TimeValue /*t*/, INode* /*node*/, View* /*view*/, BOOL& needDelete) {
    needDelete = FALSE;
    return &mesh;
}

BOOL LandObject::PolygonCount(TimeValue /*t*/, int& numFaces, int& numVerts) {
    numFaces = mesh.getNumFaces();
    numVerts = mesh.getNumVerts();
    return TRUE;
}

float LandObject::GetHeightAt(Point3 p) const {
    float z = 0;
    heightIndex.HeightAt(MakePoint2(p), z);
    return z;
}
