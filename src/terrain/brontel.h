#pragma once

#include "host/class_desc.h"
#include "host/object.h"
#include "host/param_block.h"
#include "terrain/land_object.h"

ClassDesc2* GetBrontelDesc();

// The draping modifier: each vertex keeps its place in plan, and takes the height of a picked terrain there.
class Brontel final : public WSModifier {
public:
    static constexpr Class_ID kClassId{0x14292e5e, 0x16395a25};
    static constexpr ParamID kLandObject = 0;

    Brontel();

    void DeleteThis() override { delete this; }
    SClass_ID SuperClassID() override { return WSM_CLASS_ID; }
    Class_ID ClassID() override { return kClassId; }
    void GetClassName(CStr& name) override { name = kVormexName; }
    const char* GetObjectName() override { return kVormexName; }
    int NumSubs() override { return 1; }
    Animatable* SubAnim(int i) override { return GetParamBlock(i); }
    CStr SubAnimName(int /*i*/) override { return "Params"; }
    int NumParamBlocks() override { return 1; }
    IParamBlock2* GetParamBlock(int i) override { return i == 0 ? pblock : nullptr; }
    IParamBlock2* GetParamBlockByID(BlockID id) override { return id == pblock->ID() ? pblock : nullptr; }
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int i) override { return GetParamBlock(i); }
    void SetReference(int i, RefTargetHandle target) override;
    RefResult NotifyRefChanged(Interval /*changed*/, RefTargetHandle /*target*/, PartID& /*part*/,
                               RefMessage /*message*/) override {
        return REF_SUCCEED;
    }
    RefTargetHandle Clone(RemapDir& remap) override;

    void BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev) override;
    void EndEditParams(IObjParam* ip, ULONG flags, Animatable* next) override;

    // It has nothing to place or to draw, and keeps nothing that a change of its stack could make stale.
    CreateMouseCallBack* GetCreateMouseCallBack() override { return nullptr; }
    using WSModifier::Display;
    int Display(TimeValue /*t*/, INode* /*node*/, ViewExp* /*vpt*/, int /*flags*/, ModContext* /*mc*/) override {
        return 0;
    }
    void NotifyInputChanged(Interval /*times*/, PartID /*part*/, RefMessage /*message*/, ModContext* /*mc*/) override {}
    void NotifyPreCollapse(INode* /*node*/) override {}
    void NotifyPostCollapse(INode* /*node*/) override {}

    Class_ID InputType() override { return triObjectClassID; }
    ChannelMask ChannelsUsed() override { return OBJ_CHANNELS; }
    ChannelMask ChannelsChanged() override { return OBJ_CHANNELS; }
    BOOL ChangeTopology() override { return FALSE; }
    Interval LocalValidity(TimeValue t) override { return TestAFlag(A_MOD_BEING_EDITED) ? NEVER : Interval{t, t}; }
    // Changes nothing unless a terrain itself is picked, and both nodes' transforms can be inverted.
    void ModifyObject(TimeValue t, ModContext& mc, ObjectState* os, INode* node) override;

private:
    IParamBlock2* pblock = nullptr;
};
