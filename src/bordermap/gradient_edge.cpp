// The border map's class, its parameters, and what it keeps of them between two updates.
#include "bordermap/gradient_edge.h"

#include "bordermap/ui/control_ids.h"
#include "common/module_class_desc.h"

namespace {

// Describes the border map to the host, declares its parameters with their controls, and keeps the
// working copy of their values that the map uses between updates. The small helpers build the
// parameter definitions that share a pattern, and the constructor has the host make a block from
// them. Update then reads the block at a given time into plain members and drops whatever was
// derived from the earlier values.
class GradientEdgeClassDesc final : public ModuleClassDesc<GradientEdge> {
public:
    const char* ClassName() override { return GetString(kStringMapClassName); }
    SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
    const char* Category() override { return GetString(kStringMapCategory); }
    const char* InternalName() override { return "VormexBorder"; }
};

// Has to stand above GradientEdgeParamBlockDesc, which is given its address: objects in one file
// are initialised from top to bottom.
GradientEdgeClassDesc classDesc;

ParamDef Spinner(ParamID id, const char* name, int localName, float initial, ParamRange range, int edit, int arrows,
                 EditSpinnerType editType) {
    // The edit type settles the stored type and the arrow step too: EDITTYPE_INT gives TYPE_INT
    // and steps of 1, the others TYPE_FLOAT and steps of 0.01.
    const bool whole = editType == EDITTYPE_INT;
    return {
        .id = id,
        .name = name,
        .type = whole ? TYPE_INT : TYPE_FLOAT,
        .flags = P_ANIMATABLE,
        .localName = localName,
        .defaultValue = initial,
        .range = range,
        .ui = {TYPE_SPINNER, kBorderRollout, {edit, arrows}, editType, whole ? 1 : 0.01f},
    };
}

// Off at first.
ParamDef CheckBox(ParamID id, const char* name, int localName, int control) {
    return {
        .id = id,
        .name = name,
        .type = TYPE_BOOL,
        .flags = P_ANIMATABLE,
        .localName = localName,
        .ui = {TYPE_SINGLECHEKBOX, kBorderRollout, {control}},
    };
}

// The second button is down at first.
ParamDef RadioPair(ParamID id, const char* name, int localName, int first, int second) {
    // The stored number is the position of the button, so the order of the two controls carries
    // meaning: kBorderConditions starts at 1, which is kOrRadio.
    return {
        .id = id,
        .name = name,
        .type = TYPE_INT,
        .localName = localName,
        .defaultValue = 1,
        .range = ParamRange{0, 1},
        .ui = {TYPE_RADIO, kBorderRollout, {first, second}},
    };
}

// One of the map's own references.
ParamDef Part(ParamID id, const char* name, int localName, int refNo) {
    // With P_OWNERS_REF the map holds the reference, not the block, so refNo must agree with the
    // map's own numbering.
    return {
        .id = id, .name = name, .type = TYPE_REFTARG, .flags = P_OWNERS_REF, .localName = localName, .refNo = refNo};
}

}  // namespace

ClassDesc2* GetGradientEdgeDesc() { return &classDesc; }

// P_AUTO_CONSTRUCT has the block made and stored under reference kParamsRef. The marker table
// takes consecutive references from kFirstMapRef on, and as it can grow, no fixed reference may be
// numbered after it. Material IDs count from 1 here, as the user sees them.
ParamBlockDesc2 GradientEdgeParamBlockDesc(
    0, "Parameters", &classDesc, P_AUTO_CONSTRUCT | P_AUTO_UI | P_MULTIMAP, GradientEdge::kParamsRef,
    {{kBorderRollout, kDialogBorderMap, kStringParameters}},
    {
        Spinner(kBorderDistance, "Distance", kStringDistance, 0.1f, {0, 1e7f}, kDistanceEdit, kDistanceSpinner,
                EDITTYPE_UNIVERSE),
        Spinner(kBorderAngle, "Angle", kStringAngle, 0.1f, {0, 360}, kAngleEdit, kAngleSpinner, EDITTYPE_FLOAT),
        CheckBox(kBorderSelected, "Selection_only", kStringSelectedOnly, kSelectedEdgesCheck),
        CheckBox(kBorderSmooth, "smooth", kStringSmoothGroup, kSmoothCheck),
        RadioPair(kBorderSmoothEq, "smooth_eq", kStringSmoothType, kSmoothEqualsRadio, kSmoothDifferenceRadio),
        CheckBox(kBorderMatId, "matid", kStringMaterialId, kMatIdCheck),
        RadioPair(kBorderMatIdEq, "matid_eq", kStringMaterialIdEq, kMatIdEqualsRadio, kMatIdDifferenceRadio),
        CheckBox(kBorderComplanar, "complanar", kStringComplanarFaces, kComplanarCheck),
        RadioPair(kBorderConditions, "conditions", kStringConditions, kAndRadio, kOrRadio),
        CheckBox(kBorderOpen, "open edges", kStringOpenEdges, kOpenEdgesCheck),
        Part(kBorderCoords, "coords", kStringCoordinates, GradientEdge::kUVGenRef),
        {
            .id = kBorderMarkerMap,
            .name = "marker_map",
            .type = TYPE_TEXMAP_TAB,
            .tableSize = GradientRampData::kMapsPerMarker,
            .flags = P_OWNERS_REF | P_VARIABLE_SIZE,
            .localName = kStringMarkerMap,
            .refNo = GradientEdge::kFirstMapRef,
        },
        Part(kBorderOutput, "output", kStringOutput, GradientEdge::kOutputRef),
        Spinner(kBorderCMult, "c_mult", kStringCMult, 2, {1, 1'000'000}, kCMultEdit, kCMultSpinner, EDITTYPE_INT),
        CheckBox(kBorderMatIdRange, "matId_range", kStringMaterialIdRange, kMatIdRangeCheck),
        Spinner(kBorderMatId1, "MatId1", kStringMaterialId1, 1, {1, 1000}, kMatId1Edit, kMatId1Spinner, EDITTYPE_INT),
        Spinner(kBorderMatId2, "MatId2", kStringMaterialId2, 1, {1, 1000}, kMatId2Edit, kMatId2Spinner, EDITTYPE_INT),
    });

GradientEdge::GradientEdge() {
    // The block becomes a reference of the map here, and Reset then supplies the two standard
    // parts, which are still null.
    classDesc.MakeAutoParamBlocks(this);
    Reset();
}

// The viewport texture is not one of the map's references, so it has to be let go here.
GradientEdge::~GradientEdge() { DiscardTexHandle(); }

void GradientEdge::GetClassName(CStr& className) { className = classDesc.ClassName(); }

// The parameters keep their values.
void GradientEdge::Reset() {
    // A part is made only if it is missing; otherwise the existing object is kept and reset.
    // ReplaceReference also sets the member, which the calls below dereference.
    if (!uvGen) ReplaceReference(kUVGenRef, GetNewDefaultUVGen());
    if (!texout) ReplaceReference(kOutputRef, GetNewDefaultTextureOutput());
    uvGen->Reset();
    texout->Reset();
    EditRamp([](GradientRampData& edited) { edited.ResetToDefault(); });
    // Follows the edit, which can change how many sub-maps there are.
    FitMarkerTable();
    nodeCaches.ClearNodeCaches();
}

// Each part narrows the interval to the time over which its own values hold, so the caller gets
// the overlap of them all. Parts and sub-maps that are null are passed over.
void GradientEdge::Update(TimeValue t, Interval& valid) {
    if (pblock) {
        ReadParameters(t, valid);
        // Which edges qualify depends on the conditions just read, so the collected ones go even
        // if no value has changed.
        nodeCaches.ClearNodeCaches();
    }
    if (uvGen) uvGen->Update(t, valid);
    if (texout) texout->Update(t, valid);
    for (int i = 0; i < ramp.MapCount(); ++i) {
        if (Texmap* map = ramp.Map(i)) map->Update(t, valid);
    }
    DiscardTexHandle();
}

// More than a question: it runs a full Update, so it also reads the parameters at t, clears the
// edge caches and discards the viewport texture.
Interval GradientEdge::Validity(TimeValue t) {
    Interval valid = FOREVER;
    Update(t, valid);
    return valid;
}

void GradientEdge::ReadParameters(TimeValue t, Interval& valid) {
    // The second argument serves only by its type, which picks the GetValue overload: 0.0f reads a
    // float, 0 an int. It has to match the type declared for the parameter.
    const auto read = [&](BorderParam id, auto value) {
        pblock->GetValue(id, t, value, valid);
        return value;
    };
    const auto real = [&](BorderParam id) { return read(id, 0.0f); };
    const auto whole = [&](BorderParam id) { return read(id, 0); };
    const auto flag = [&](BorderParam id) { return whole(id) != 0; };

    rampDistance = real(kBorderDistance);
    cMult = whole(kBorderCMult);
    // Two kinds of value change units here. The angle goes from degrees to radians, so 180 becomes
    // about 3.14, and the pair of material IDs goes from counting from 1 to counting from 0, so 1
    // to 1000 becomes 0 to 999.
    conditions = {
        .conditionMode = whole(kBorderConditions),
        .useSelected = flag(kBorderSelected),
        .useOpen = flag(kBorderOpen),
        .useComplanar = flag(kBorderComplanar),
        .angleLimit = real(kBorderAngle) * DEG_TO_RAD,
        .useSmooth = flag(kBorderSmooth),
        .smoothEq = whole(kBorderSmoothEq),
        .useMatId = flag(kBorderMatId),
        .matIdEq = whole(kBorderMatIdEq),
        .useMatIdRange = flag(kBorderMatIdRange),
        .pairId1 = whole(kBorderMatId1) - 1,
        .pairId2 = whole(kBorderMatId2) - 1,
    };
}
