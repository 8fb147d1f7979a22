// The border map's references, and how they keep up with the ramp's markers.
#include "bordermap/gradient_edge.h"
#include "bordermap/ui/rollout.h"
#include "common/module.h"

// The host counts references without knowing their numbers, so the old ones are simply moved to the back. They are
// dropped last: by then the maps that stay are held again, and no sample is still using the ones that go.
void GradientEdge::EditRamp(const std::function<void(GradientRampData&)>& edit) {
    edit(ramp);

    const int count = ramp.MapCount();
    mapRefs.insert(mapRefs.begin(), count, nullptr);
    for (int i = 0; i < count; ++i) {
        if (ReplaceReference(kFirstMapRef + i, ramp.Map(i)) == REF_FAIL) ramp.Map(i) = nullptr;
    }
    shadedRamp.Publish(ramp);
    for (int i = kFirstMapRef + count; i < NumRefs(); ++i) DeleteReference(i);
    mapRefs.resize(count);
}

RefTargetHandle GradientEdge::GetReference(int i) {
    switch (i) {
        case kUVGenRef:
            return uvGen;
        case kParamsRef:
            return pblock;
        case kOutputRef:
            return texout;
        default:
            return i >= kFirstMapRef && i < NumRefs() ? mapRefs[i - kFirstMapRef] : nullptr;
    }
}

void GradientEdge::SetReference(int i, RefTargetHandle target) {
    if (i == kUVGenRef) uvGen = static_cast<UVGen*>(target);
    if (i == kParamsRef) pblock = static_cast<IParamBlock2*>(target);
    if (i == kOutputRef) texout = static_cast<TextureOutput*>(target);
    if (i >= kFirstMapRef && i < NumRefs()) SetMapReference(i - kFirstMapRef, static_cast<Texmap*>(target));
}

// The host may delete the former map as soon as this returns, so the shading threads must have let go of it by then.
void GradientEdge::SetMapReference(int i, Texmap* map) {
    mapRefs[i] = map;
    if (i >= ramp.MapCount() || ramp.Map(i) == map) return;
    ramp.Map(i) = map;
    shadedRamp.Publish(ramp);
}

RefResult GradientEdge::NotifyRefChanged(Interval /*changed*/, RefTargetHandle /*target*/, PartID& part,
                                         RefMessage message) {
    switch (message) {
        case REFMSG_CHANGE:
            if (pblock && pblock->LastNotifyParamID() == kBorderMarkerMap) FitMarkerTable();
            DiscardTexHandle();
            return REF_SUCCEED;
        case REFMSG_GET_PARAM_NAME: {
            auto* request = reinterpret_cast<GetParamName*>(part);
            request->name = GetSubTexmapSlotName(request->index);
            return REF_STOP;
        }
        case REFMSG_GET_PARAM_DIM:
            return REF_STOP;
        default:
            return REF_SUCCEED;
    }
}

// Gives the block's table of maps an entry for each sub-map. Between calls it may lag behind the markers.
void GradientEdge::FitMarkerTable() {
    if (pblock->Count(kBorderMarkerMap) != ramp.MapCount()) pblock->SetCount(kBorderMarkerMap, ramp.MapCount());
}

RefTargetHandle GradientEdge::Clone(RemapDir& remap) {
    auto* clone = new GradientEdge;
    clone->MtlBase::operator=(*this);
    for (const int i : {kParamsRef, kUVGenRef, kOutputRef}) clone->ReplaceReference(i, remap.CloneRef(GetReference(i)));
    clone->rampDistance = rampDistance.load();
    clone->conditions = conditions;
    clone->cMult = cMult;

    GradientRampData copy = ramp;
    for (RampMarker& marker : copy.markers) marker = RampMarker::CopyWithoutFlags(marker);
    for (int i = 0; i < copy.MapCount(); ++i) copy.Map(i) = static_cast<Texmap*>(remap.CloneRef(copy.Map(i)));
    copy.SelectMarker(0);
    clone->EditRamp([&](GradientRampData& edited) { edited = copy; });

    BaseClone(this, clone, remap);
    return clone;
}

Texmap* GradientEdge::GetSubTexmap(int i) { return i >= 0 && i < ramp.MapCount() ? ramp.Map(i) : nullptr; }

void GradientEdge::SetSubTexmap(int i, Texmap* map) {
    if (i < 0 || i >= ramp.MapCount()) return;
    FitMarkerTable();
    ReplaceReference(kFirstMapRef + i, map);
    if (paramDlg) paramDlg->UpdateMapButtons();
}

CStr GradientEdge::GetSubTexmapSlotName(int i) { return i == 0 ? GetString(kStringMarkerColor) : ""; }

CStr GradientEdge::SubAnimName(int i) {
    switch (i) {
        case kUVGenRef:
            return GetString(kStringCoordinates);
        case kParamsRef:
            return GetString(kStringParameters);
        case kOutputRef:
            return GetString(kStringOutput);
        default:
            return GetSubTexmapTVName(i - kFirstMapRef);
    }
}
