// The border map, which colours a surface by the distance to the nearest of its mesh's qualifying edges.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

#include "bordermap/gradient_ramp.h"
#include "bordermap/node_edge_cache.h"
#include "bordermap/published_ramp.h"
#include "host/bitmap.h"
#include "host/class_desc.h"
#include "host/param_block.h"
#include "host/texmap.h"

class GradientEdgeDlgProc;

// What a sample gets when there is nothing to measure.
constexpr AColor GradientEdgeDefaultColor{0, 0, 0, 0};

// Scenes store these IDs.
enum BorderParam : ParamID {
    kBorderDistance = 0,
    kBorderAngle = 1,
    kBorderSelected = 2,
    kBorderSmooth = 3,
    kBorderSmoothEq = 4,
    kBorderComplanar = 5,
    kBorderConditions = 6,
    kBorderOpen = 7,
    kBorderCoords = 8,
    kBorderMarkerMap = 9,
    kBorderOutput = 10,
    kBorderMatId = 11,
    kBorderMatIdEq = 12,
    kBorderCMult = 13,
    kBorderMatIdRange = 14,
    kBorderMatId1 = 15,
    kBorderMatId2 = 16,
};

constexpr MapID kBorderRollout = 0;

ClassDesc2* GetGradientEdgeDesc();
extern ParamBlockDesc2 GradientEdgeParamBlockDesc;

class GradientEdge final : public MultiTex {
public:
    static constexpr Class_ID kClassId{0x51dc051a, 0x866d966f};

    // The references. Sub-map i, which is GradientRampData::Map(i), is reference kFirstMapRef + i.
    enum { kUVGenRef, kParamsRef, kOutputRef, kFirstMapRef };

    // The distance at which the ramp ends. Update reads it from the block, and the rollout may write it at any time.
    std::atomic<float> rampDistance = 0;
    // The procedure of the rollout that shows this map, or null. It keeps the pointer up to date itself.
    GradientEdgeDlgProc* paramDlg = nullptr;

    GradientEdge();
    ~GradientEdge() override;

    // The ramp as the user-interface thread sees it.
    const GradientRampData& Ramp() const { return ramp; }
    // The only way to change the ramp, and safe while the map is being shaded: samples see all of an edit or none of
    // it, and the references follow the markers. The edit is made in place, so a marker that it finds or makes can be
    // read afterwards. It should do nothing but change the ramp.
    void EditRamp(const std::function<void(GradientRampData&)>& edit);
    // Has the viewport texture made again when it is next asked for.
    void DiscardTexHandle();

    // Identity and parameters: gradient_edge.cpp.
    Class_ID ClassID() override { return kClassId; }
    void GetClassName(CStr& className) override;
    int NumParamBlocks() override { return 1; }
    IParamBlock2* GetParamBlock(int /*i*/) override { return pblock; }
    IParamBlock2* GetParamBlockByID(BlockID id) override { return pblock->ID() == id ? pblock : nullptr; }
    void Update(TimeValue t, Interval& valid) override;
    void Reset() override;
    Interval Validity(TimeValue t) override;

    // References and sub-maps: gradient_edge_references.cpp.
    int NumRefs() override { return kFirstMapRef + static_cast<int>(mapRefs.size()); }
    RefTargetHandle GetReference(int i) override;
    void SetReference(int i, RefTargetHandle target) override;
    RefResult NotifyRefChanged(Interval changed, RefTargetHandle target, PartID& part, RefMessage message) override;
    RefTargetHandle Clone(RemapDir& remap) override;
    int NumSubTexmaps() override { return ramp.MapCount(); }
    Texmap* GetSubTexmap(int i) override;
    void SetSubTexmap(int i, Texmap* map) override;
    CStr GetSubTexmapSlotName(int i) override;
    int NumSubs() override { return NumRefs(); }
    Animatable* SubAnim(int i) override { return GetReference(i); }
    CStr SubAnimName(int i) override;
    int SubNumToRefNum(int i) override { return i; }

    // The scene file: gradient_edge_chunks.cpp.
    IOResult Save(ISave* isave) override;
    IOResult Load(ILoad* iload) override;
    int RemapRefOnLoad(int stored) override;

    // Shading and the viewport texture: gradient_edge_shading.cpp.
    AColor EvalColor(ShadeContext& sc) override;
    float EvalMono(ShadeContext& sc) override { return Intensity(EvalColor(sc)); }
    Point3 EvalNormalPerturb(ShadeContext& sc) override;
    BOOL SupportTexDisplay() override { return TRUE; }
    void ActivateTexDisplay(BOOL on) override;
    DWORD_PTR GetActiveTexHandle(TimeValue t, TexHandleMaker& maker) override;
    BITMAPINFO* GetVPDisplayDIB(TimeValue t, TexHandleMaker& maker, Interval& valid, BOOL mono, int forceW,
                                int forceH) override;

    // The material editor: ui/rollout.cpp.
    ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;
    BOOL SetDlgThing(ParamDlg* dialog) override;

    // Left to the two standard parts.
    UVGen* GetTheUVGen() override { return uvGen; }
    ULONG LocalRequirements(int subMtlNum) override { return uvGen->Requirements(subMtlNum); }
    void LocalMappingsRequired(int subMtlNum, BitArray& mapReq, BitArray& bumpReq) override {
        uvGen->MappingsRequired(subMtlNum, mapReq, bumpReq);
    }
    void GetUVTransform(Matrix3& transform) override { uvGen->GetUVTransform(transform); }
    int GetTextureTiling() override { return uvGen->GetTextureTiling(); }
    int GetUVWSource() override { return uvGen->GetUVWSource(); }
    int GetMapChannel() override { return uvGen->GetMapChannel(); }
    void InitSlotType(int slotType) override { uvGen->InitSlotType(slotType); }
    void SetOutputLevel(TimeValue t, float level) override { texout->SetOutputLevel(t, level); }
    BOOL IsLocalOutputMeaningful(ShadeContext& /*sc*/) override { return TRUE; }

private:
    // Where a sample lies among the edges.
    struct Measurement {
        float rampPos;    // Not yet clamped.
        Point3 fromEdge;  // From the nearest point of an edge to the sample; zero when there is none in reach.
    };

    void ReadParameters(TimeValue t, Interval& valid);
    void SetMapReference(int i, Texmap* map);
    void FitMarkerTable();
    IOResult LoadMarkers(ILoad* iload);
    std::optional<Measurement> Measure(ShadeContext& sc);
    // Null when the host cannot make it, or memory runs out.
    Bitmap* BuildRampBitmap(int size) const;

    UVGen* uvGen = nullptr;
    IParamBlock2* pblock = nullptr;
    TextureOutput* texout = nullptr;
    // The references from kFirstMapRef on. They are the ramp's maps, except in the middle of EditRamp.
    std::vector<Texmap*> mapRefs;

    GradientRampData ramp;
    PublishedRamp shadedRamp;
    std::vector<int> markerOfRecord;  // What the last Load made of each stored marker: its index, or -1.

    // The parameters at the last Update.
    EdgeConditions conditions;
    int cMult = 1;
    NodeEdgeCaches nodeCaches;

    TexHandle* texHandle = nullptr;
    Interval texHandleValid = NEVER;
};
