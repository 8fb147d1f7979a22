// The module's string table and dialog templates.

#include "windows/resources.h"

#include "common/resource_ids.h"
#include "plugin/border_map_dialog.h"
#include "plugin/terrain_dialogs.h"

namespace {

// Pairs each string id with its text. LibDescription, for instance, asks for kStringLibDescription
// and so gives the host "Brontel", and the draping modifier's rollout takes its title from
// kStringModifierRollout.
constexpr StringResource kStrings[] = {
    {kStringLibDescription, "Brontel"},
    {kStringMapCategory, "Standard Primitives"},
    {kStringParameters, "Parameters"},
    {kStringModifierRollout, "Param"},
    {kStringSplines, "Splines"},
    {kStringPlatforms, "Platforms"},
    {kStringInsert, "Insert"},
    {kStringUVWMap, "UVWMap"},
    {kStringMapClassName, "VormexBorder"},
    {kStringGlobalWidth, "Width"},
    {kStringGlobalChannel, "MapCh"},
    {kStringGlobalAngle, "globalangle"},
    {kStringOutput, "Output"},
    {kStringCoordinates, "Coordinates"},
    {kStringDistance, "Distance"},
    {kStringAngle, "Angle"},
    {kStringSelectedOnly, "Selected only"},
    {kStringSmoothGroup, "Smooth group"},
    {kStringSmoothType, "Smooth type"},
    {kStringMaterialId, "Material ID"},
    {kStringMaterialIdEq, "Material ID EQ"},
    {kStringComplanarFaces, "Complanar faces"},
    {kStringConditions, "Conditions"},
    {kStringOpenEdges, "Open edges"},
    {kStringFalloffLinear, "Linear"},
    {kStringFalloffExponential, "Exponential"},
    {kStringFalloffGamma, "Gamma"},
    {kStringFalloffSolid, "Solid"},
    {kStringFalloffNo, "NO"},
    {kStringMarkerColor, "Marker color"},
    {kStringMarkerMap, "Marker map"},
    {kStringCMult, "C_mult"},
    {kStringMaterialIdRange, "Material ID Range"},
    {kStringMaterialId1, "Material ID1"},
    {kStringMaterialId2, "Material ID2"},
};

// A template defined in one of the two headers reaches the module's resources only by being listed
// here. Each carries its own id, such as the kDialogModifier that the modifier's parameter block
// names for its rollout.
constexpr DialogTemplate kDialogs[] = {
    kBorderMapDialog, kModifierDialog, kParametersDialog, kSplinesDialog,
    kPlatformsDialog, kInsertDialog,   kUVWMapDialog,
};

}  // namespace

// Both arrays are private to this file but have static storage, so they last as long as the module
// does.
const ModuleResources kModuleResources{kStrings, kDialogs};
