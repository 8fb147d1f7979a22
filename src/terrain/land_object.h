#pragma once

#include "generation/height_index.h"
#include "host/class_desc.h"
#include "host/mesh.h"
#include "host/object.h"
#include "host/param_block.h"
#include "host/poly_shape.h"

ClassDesc2* GetLandObjectDesc();

// The name under which the user knows both the terrain object and the draping modifier.
constexpr const char* kVormexName = "Vormex";

// The terrain. Its mesh is made on the user's command and stored; no change of a parameter or a picked node rebuilds
// it.
class LandObject final : public GeomObject {
public:
    static constexpr Class_ID kClassId{0x14ec440d, 0x700c139b};

    LandObject();

    // Identity, references and persistence: land_object.cpp.
    void DeleteThis() override { delete this; }
    Class_ID ClassID() override { return kClassId; }
    void GetClassName(CStr& name) override { name = kVormexName; }
    const char* GetObjectName() override { return kVormexName; }
    void InitNodeName(CStr& name) override { name = "Vormex_"; }
    ISubObjType* GetSubObjType(int /*i*/) override { return nullptr; }
    int NumSubs() override { return 1; }
    Animatable* SubAnim(int /*i*/) override { return pblock; }
    CStr SubAnimName(int /*i*/) override { return kVormexName; }
    int NumParamBlocks() override { return 1; }
    IParamBlock2* GetParamBlock(int /*i*/) override { return pblock; }
    IParamBlock2* GetParamBlockByID(BlockID id) override { return id == pblock->ID() ? pblock : nullptr; }
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int /*i*/) override { return pblock; }
    void SetReference(int /*i*/, RefTargetHandle target) override { pblock = static_cast<IParamBlock2*>(target); }
    RefResult NotifyRefChanged(Interval /*changed*/, RefTargetHandle /*target*/, PartID& /*part*/,
                               RefMessage /*message*/) override {
        return REF_SUCCEED;
    }
    RefTargetHandle Clone(RemapDir& remap) override;
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;

    // Evaluation and conversion: land_object.cpp.
    ObjectState Eval(TimeValue /*t*/) override { return {this}; }
    Interval ObjectValidity(TimeValue t) override;
    int CanConvertToType(Class_ID type) override;
    Object* ConvertToType(TimeValue t, Class_ID type) override;
    Class_ID PreferredCollapseType() override { return triObjectClassID; }
    Mesh* GetRenderMesh(TimeValue t, INode* node, View* view, BOOL& needDelete) override;
    BOOL PolygonCount(TimeValue t, int& numFaces, int& numVerts) override;
    BOOL IsMappable() override { return TRUE; }
    int NumMapChannels() override { return MAX_MESHMAPS; }
    int NumMapsUsed() override { return 1; }

    // The height under a point of the terrain's own space. It is 0 where no face lies.
    float GetHeightAt(Point3 p) const;

    // The user's commands: land_object_commands.cpp. One that refuses, or runs out of memory, changes nothing and says
    // why on the prompt line, until the next command. Telling the dependents is left to the caller.
    void GenerateSurface();
    // Maps the stored mesh again, with the transform that the terrain's selected node has at t.
    void UpdateUVWMapping(TimeValue t);
    void BuildStripOutlines();

    // The rollouts: land_object_desc.cpp.
    void BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev) override;
    void EndEditParams(IObjParam* ip, ULONG flags, Animatable* next) override;

    // The viewport: land_object_display.cpp.
    CreateMouseCallBack* GetCreateMouseCallBack() override;
    using GeomObject::Display;
    int Display(TimeValue t, INode* node, ViewExp* vpt, int flags) override;
    int HitTest(TimeValue t, INode* node, int type, int crossing, int flags, IPoint2* point, ViewExp* vpt) override;
    void GetWorldBoundBox(TimeValue t, INode* node, ViewExp* vpt, Box3& box) override;
    void GetWorldBoundBox(TimeValue t, INode* node, ViewExp* vpt, Box3& box, ModContext* mc) override;
    void GetLocalBoundBox(TimeValue t, INode* node, ViewExp* vpt, Box3& box) override;
    void GetDeformBBox(TimeValue t, Box3& box, Matrix3* tm, BOOL useSel) override;

private:
    IOResult LoadMesh(ILoad* iload);
    // Makes the surface the terrain's mesh, with its mapping, outline and index. Changes nothing when it throws.
    void MapAndStore(Mesh surface, const Matrix3& tm);
    void DrawIcon(GraphicsWindow* gw) const;
    // Around the icon and the mesh, in the space that tm leads to.
    Box3 BoundBox(const Matrix3& tm) const;

    IParamBlock2* pblock = nullptr;
    float iconSize = 100;  // Follows "Dummy_Size" whenever the host asks for the validity.
    Mesh mesh;
    PolyShape stripOutline;          // Not saved.
    TerrainHeightIndex heightIndex;  // Always that of the mesh.
};
