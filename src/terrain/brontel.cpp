/*
 * Drapes a mesh over a picked terrain by giving each vertex the terrain's height at its place in
 * plan. The class descriptor presents the modifier to the host, and its parameter block holds the
 * picked node. ModifyObject reads that node at the given time, turns each vertex to world axes,
 * asks the terrain for the height and takes the result back to object space. Without a terrain, or
 * with a transform that cannot be inverted, the mesh stays as it came.
 */
#include "terrain/brontel.h"

#include "common/geometry.h"
#include "common/module_class_desc.h"
#include "host/interface.h"
#include "host/mesh_objects.h"
#include "host/node.h"
#include "terrain/ui/control_ids.h"

namespace {

class BrontelClassDesc final : public ModuleClassDesc<Brontel> {
public:
    SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
    const char* ClassName() override { return kVormexName; }
    const char* Category() override { return ""; }
    const char* InternalName() override { return kVormexName; }
};

BrontelClassDesc classDesc;

// Must stay below classDesc, whose address it takes, since the objects of one file are constructed
// in order.
ParamBlockDesc2 BrontelParamBlockDesc(0, "parameters", &classDesc, P_AUTO_CONSTRUCT | P_AUTO_UI, 0,
                                      {{0, kDialogModifier, kStringModifierRollout}},
                                      {{.id = Brontel::kLandObject,
                                        .name = "Land_Object",
                                        .type = TYPE_INODE,
                                        .ui = {TYPE_PICKNODEBUTTON, 0, {kPickLandButton}}}});

// Null for any other object, a terrain under a modifier included.
const LandObject* TerrainOf(INode* node) {
    Object* object = node ? node->GetObjectRef() : nullptr;
    return object && object->ClassID() == LandObject::kClassId ? static_cast<LandObject*>(object) : nullptr;
}

}  // namespace

ClassDesc2* GetBrontelDesc() { return &classDesc; }

Brontel::Brontel() { GetBrontelDesc()->MakeAutoParamBlocks(this); }

void Brontel::SetReference(int i, RefTargetHandle target) {
    if (i == 0) pblock = static_cast<IParamBlock2*>(target);
}

RefTargetHandle Brontel::Clone(RemapDir& remap) {
    // The constructor has already made a default parameter block, which the next step replaces
    // with a copy of this modifier's.
    auto* clone = new Brontel;
    clone->ReplaceReference(0, remap.CloneRef(pblock));
    BaseClone(this, clone, remap);
    return clone;
}

void Brontel::BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev) {
    const Interval now{ip->GetTime(), ip->GetTime()};
    NotifyDependents(now, PART_ALL, REFMSG_BEGIN_EDIT);
    NotifyDependents(now, PART_ALL, REFMSG_MOD_DISPLAY_ON);
    // While this flag is set LocalValidity answers NEVER. EndEditParams clears it before it
    // notifies the dependents.
    SetAFlag(A_MOD_BEING_EDITED);
    classDesc.BeginEditParams(ip, this, flags, prev);
}

void Brontel::EndEditParams(IObjParam* ip, ULONG flags, Animatable* next) {
    const Interval now{ip->GetTime(), ip->GetTime()};
    ClearAFlag(A_MOD_BEING_EDITED);
    NotifyDependents(now, PART_ALL, REFMSG_END_EDIT);
    NotifyDependents(now, PART_ALL, REFMSG_MOD_DISPLAY_OFF);
    classDesc.EndEditParams(ip, this, flags, next);
}

void Brontel::ModifyObject(TimeValue t, ModContext& /*mc*/, ObjectState* os, INode* node) {
    INode* landNode = pblock->GetINode(kLandObject, t);
    const LandObject* land = TerrainOf(landNode);
    if (!land) return;
    const Matrix3 toWorld = node ? node->GetObjectTM(t) : Matrix3();
    const Matrix3 landToWorld = landNode->GetObjectTM(t);
    const std::optional<Matrix3> fromWorld = TryInverse(toWorld);
    const std::optional<Matrix3> terrainInverse = TryInverse(landToWorld);
    if (!fromWorld || !terrainInverse) return;

    // Points are measured from the node, which keeps them precise when it lies far from the origin.
    const Point3 pivot = toWorld.GetTrans();
    const Point3 pivotFromLand = pivot - landToWorld.GetTrans();
    // The cast relies on InputType, which asks the host for triangle meshes.
    Mesh& mesh = static_cast<TriObject*>(os->obj)->mesh;
    for (Point3& vertex : mesh.verts) {
        Point3 offset = VectorTransform(vertex, toWorld);
        // The height in the terrain's own space is taken for the world's Z, so raising the terrain's node lifts
        // nothing.
        offset.z = land->GetHeightAt(VectorTransform(offset + pivotFromLand, *terrainInverse)) - pivot.z;
        // With neither node rotated or scaled, a pivot at Z 50 and a terrain height of 80 give an
        // offset of 30, so the vertex lands at world Z 80. Where no face lies the height is 0, and
        // the vertex goes to world Z 0.
        if (const Point3 draped = VectorTransform(offset, *fromWorld); IsFinite(draped)) vertex = draped;
    }
    mesh.InvalidateGeomCache();
    os->obj->UpdateValidity(GEOM_CHAN_NUM, FOREVER);
    os->obj->UpdateValidity(TOPO_CHAN_NUM, FOREVER);
}
