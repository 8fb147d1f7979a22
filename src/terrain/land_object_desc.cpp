// What the host knows of the terrain's class: its identity, its parameters and its rollouts.

#include "common/module_class_desc.h"
#include "common/terrain_params.h"
#include "terrain/land_object.h"
#include "terrain/ui/control_ids.h"
#include "terrain/ui/rollouts.h"

namespace {

class LandObjectClassDesc final : public ModuleClassDesc<LandObject> {
public:
    SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
    const char* ClassName() override { return kVormexName; }
    const char* Category() override { return kVormexName; }
    const char* InternalName() override { return kVormexName; }
};

// The order of these definitions matters: the parameter block's description below takes the
// addresses of classDesc and the rollouts in its constructor, and objects within one source file
// are constructed from top to bottom.
LandObjectClassDesc classDesc;

SplineListDlgProc splinesRollout;
PlatformListDlgProc platformsRollout;
InsertListDlgProc insertRollout;
UVWMapListDlgProc uvwMapRollout;
SplineObjectDlgProc parametersRollout;

// A rollout is known by this value, not by its place in the description's list: kUVWMapMap is 4
// but stands before kParametersMap, which is 3. A Spinner must name the map whose dialog holds its
// controls, since control IDs repeat between dialogs.
enum : MapID { kSplinesMap, kPlatformsMap, kInsertMap, kParametersMap, kUVWMapMap };

constexpr ParamRange kMaterialIds{1, 256};
constexpr ParamRange kSlopes{5, 85};
constexpr ParamRange kChannels{1, 99};
// Shared by a strip's width and its zone. Zero is allowed here, whereas the global width starts at
// 0.0001.
constexpr ParamRange kStripWidths{0, 1e7};
constexpr ParamRange kAngles{0, 360};

// Each table has kSlotCount entries, here and in Table, so one slot number finds a node and all
// the values that belong to it.
ParamDef NodeTable(ParamID id, const char* name) {
    return {.id = id, .name = name, .type = TYPE_INODE_TAB, .tableSize = kSlotCount, .flags = P_COMPUTED_NAME};
}

// Has no ParamUI, because a row's value depends on which rows are selected. The rollouts' own
// spinners write these tables through the list.
ParamDef Table(ParamID id, const char* name, ParamType2 type, float value, ParamRange range) {
    return {.id = id, .name = name, .type = type, .tableSize = kSlotCount, .defaultValue = value, .range = range};
}

// One value for the whole terrain, tied directly to a spinner. The default should lie within the
// range, as 10 does within 1 to 16 for the iterations.
ParamDef Single(ParamID id, const char* name, ParamType2 type, float value, ParamRange range, ParamUI ui) {
    return {.id = id, .name = name, .type = type, .defaultValue = value, .range = range, .ui = std::move(ui)};
}

// The host lists it under its local name.
ParamDef Animated(int localName, ParamDef param) {
    // The parameter is a copy, so a call can wrap Single and change only the flags and the name.
    param.flags = P_ANIMATABLE;
    param.localName = localName;
    return param;
}

// The edit field comes first and the spinner second, in the order in which the control IDs are
// passed on.
ParamUI Spinner(MapID map, EditSpinnerType type, int edit, int spinner, float scale) {
    return {TYPE_SPINNER, map, {edit, spinner}, type, scale};
}

// Block 0 is the one the rollouts and the creation callback fetch with GetParamBlock(0). Slots
// default to material IDs 2, 3 and 4 for a platform and its two slopes, while Spline_ID defaults
// to 1.
ParamBlockDesc2 LandObjectParamBlockDesc(
    0, "parameters", &classDesc, P_AUTO_CONSTRUCT | P_AUTO_UI | P_MULTIMAP, 0,
    {
        {kSplinesMap, kDialogSplines, kStringSplines, &splinesRollout},
        {kPlatformsMap, kDialogPlatforms, kStringPlatforms, &platformsRollout},
        {kInsertMap, kDialogInsert, kStringInsert, &insertRollout},
        {kUVWMapMap, kDialogUVWMap, kStringUVWMap, &uvwMapRollout},
        {kParametersMap, kDialogParameters, kStringParameters, &parametersRollout},
    },
    {
        NodeTable(kSplineNode, "Spline_Node"),
        Single(kSplineId, "Spline_ID", TYPE_INT, 1, kMaterialIds,
               Spinner(kSplinesMap, EDITTYPE_INT, kBaseIdEdit, kBaseIdSpinner, SPIN_AUTOSCALE)),

        NodeTable(kPlatformNode, "Platform_Node"),
        Table(kSlopeUp, "Slope_Up", TYPE_FLOAT_TAB, 45, kSlopes),
        Table(kSlopeDown, "Slope_Down", TYPE_FLOAT_TAB, 45, kSlopes),
        Table(kPlatformId, "Platform_ID", TYPE_INT_TAB, 2, kMaterialIds),
        Table(kSlopeUpId, "SlopeUp_ID", TYPE_INT_TAB, 3, kMaterialIds),
        Table(kSlopeDownId, "SlopeDown_ID", TYPE_INT_TAB, 4, kMaterialIds),

        Single(kIterations, "Interations", TYPE_INT, 10, {1, 16},
               Spinner(kParametersMap, EDITTYPE_INT, kIterationsEdit, kIterationsSpinner, SPIN_AUTOSCALE)),
        Single(kDummySize, "Dummy_Size", TYPE_FLOAT, 100, {0.0001f, 1e8},
               Spinner(kParametersMap, EDITTYPE_UNIVERSE, kDummySizeEdit, kDummySizeSpinner, SPIN_AUTOSCALE)),

        NodeTable(kInsertNode, "Insert_Node"),
        Table(kInsertId, "Insert_ID", TYPE_INT_TAB, 2, kMaterialIds),
        Table(kInsertType, "Insert_type", TYPE_INT_TAB, kInsertNone, {kInsertNone, kInsertRegion}),
        Table(kInsertSplit, "Insert_split", TYPE_INT_TAB, 0, {0, 1}),

        NodeTable(kStripNode, "UVW_Node"),
        Table(kStripChannel, "Map_ch", TYPE_INT_TAB, 2, kChannels),
        Table(kStripWidth, "UVW_width", TYPE_FLOAT_TAB, 1, kStripWidths),
        Table(kStripZone, "UVW_zone", TYPE_FLOAT_TAB, 1, kStripWidths),
        Table(kStripAngle, "UVW_angle", TYPE_FLOAT_TAB, 0, kAngles),

        Animated(kStringGlobalWidth,
                 Single(kGlobalWidth, "Width", TYPE_FLOAT, 10, {0.0001f, 1e7},
                        Spinner(kUVWMapMap, EDITTYPE_UNIVERSE, kGlobalWidthEdit, kGlobalWidthSpinner, 0.01f))),
        Animated(kStringGlobalChannel,
                 Single(kGlobalChannel, "MapCh", TYPE_INT, 1, kChannels,
                        Spinner(kUVWMapMap, EDITTYPE_INT, kGlobalChannelEdit, kGlobalChannelSpinner, 1))),
        Animated(kStringGlobalAngle,
                 Single(kGlobalAngle, "globalangle", TYPE_FLOAT, 0, kAngles,
                        Spinner(kUVWMapMap, EDITTYPE_UNIVERSE, kGlobalAngleEdit, kGlobalAngleSpinner, 0.01f))),
    });

}  // namespace

ClassDesc2* GetLandObjectDesc() { return &classDesc; }

void LandObject::BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev) {
    ip->EnableShowEndResult(FALSE);
    // The rollouts are static and shared, so each must be pointed at this terrain before the next
    // call opens the dialogs: on WM_INITDIALOG a list rollout already reads the terrain's
    // parameter block.
    for (const ParamMapDef& rollout : LandObjectParamBlockDesc.maps) rollout.dlgProc->SetThing(this);
    classDesc.BeginEditParams(ip, this, flags, prev);
}

void LandObject::EndEditParams(IObjParam* ip, ULONG flags, Animatable* next) {
    // Picking ends first, while the rollouts and their Add buttons still exist.
    ip->ClearPickMode();
    classDesc.EndEditParams(ip, this, flags, next);
}
