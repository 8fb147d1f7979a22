// The templates of the terrain's and the modifier's rollouts.
#pragma once

#include "common/resource_ids.h"
#include "terrain/ui/control_ids.h"
#include "terrain/ui/lists.h"
#include "windows/resources.h"

// The list's window class is the module's own, and DllMain registers it when the module loads,
// before a rollout can ask for it. Ids such as kNodeList, kAddButton and kBaseIdEdit return in
// other templates here, which is harmless because an id has to be unique only within its dialog.
constexpr DialogItem kSplinesItems[] = {
    {kNodeList, SplinesListBoxView::kClassName, "Custom1", 2, 2, 104, 96},
    {kAddButton, "CustButton", "Add Object", 2, 99, 50, 13},
    {kRemoveButton, "CustButton", "Remove", 54, 99, 51, 13},

    {IDC_STATIC, "Static", "Base ID:", 5, 116, 28, 8},
    {kBaseIdEdit, "CustEdit", "Custom5", 56, 114, 39, 11},
    {kBaseIdSpinner, "SpinnerControl", "Custom5", 96, 114, 8, 11},
};

// The list and its buttons lie as in the splines' rollout. The fields below are 12 apart, from y =
// 114 to 162, with each label 2 lower than its field. The last field ends at 162 + 11 = 173, well
// within the template's height of 198.
constexpr DialogItem kPlatformsItems[] = {
    {kNodeList, PlatformListBoxView::kClassName, "Custom1", 2, 2, 104, 96},
    {kAddButton, "CustButton", "Add Object", 2, 99, 50, 13},
    {kRemoveButton, "CustButton", "Remove", 54, 99, 51, 13},

    {IDC_STATIC, "Static", "Up Slope:", 5, 116, 32, 8},
    {kSlopeUpEdit, "CustEdit", "Custom5", 56, 114, 39, 11},
    {kSlopeUpSpinner, "SpinnerControl", "Custom5", 96, 114, 8, 11},
    {IDC_STATIC, "Static", "Down Slope:", 5, 128, 41, 8},
    {kSlopeDownEdit, "CustEdit", "Custom5", 56, 126, 39, 11},
    {kSlopeDownSpinner, "SpinnerControl", "Custom5", 96, 126, 8, 11},
    {IDC_STATIC, "Static", "Base ID:", 5, 140, 28, 8},
    {kBaseIdEdit, "CustEdit", "Custom5", 56, 138, 39, 11},
    {kBaseIdSpinner, "SpinnerControl", "Custom5", 96, 138, 8, 11},
    {IDC_STATIC, "Static", "Up Slope ID:", 5, 152, 41, 8},
    {kSlopeUpIdEdit, "CustEdit", "Custom5", 56, 150, 39, 11},
    {kSlopeUpIdSpinner, "SpinnerControl", "Custom5", 96, 150, 8, 11},
    {IDC_STATIC, "Static", "Down Slope ID:", 5, 164, 50, 8},
    {kSlopeDownIdEdit, "CustEdit", "Custom5", 56, 162, 39, 11},
    {kSlopeDownIdSpinner, "SpinnerControl", "Custom5", 96, 162, 8, 11},
};

// The four radio buttons stand next to each other and none has WS_GROUP, so they form one set in
// which a click on one clears the other three. A WS_GROUP on any but the first would split the set
// and let two stay chosen.
constexpr DialogItem kInsertItems[] = {
    {kNodeList, InsertListBoxView::kClassName, "Custom1", 2, 2, 103, 96},
    {kAddButton, "CustButton", "Add", 2, 99, 33, 13},
    {kRemoveButton, "CustButton", "Remove", 38, 99, 33, 13},
    {kUpButton, "Button", "UP", 72, 99, 16, 13, BS_PUSHBUTTON},
    {kDownButton, "Button", "DW", 89, 99, 16, 13, BS_PUSHBUTTON},

    {kSplitCheck, "Button", "Split", 2, 114, 45, 8, BS_AUTOCHECKBOX},
    {kNoneRadio, "Button", "None", 2, 127, 32, 11, BS_AUTORADIOBUTTON},
    {kHoleRadio, "Button", "Hole", 34, 127, 28, 11, BS_AUTORADIOBUTTON},
    {kRegionRadio, "Button", "Region", 67, 127, 35, 11, BS_AUTORADIOBUTTON},
    {kSetIdRadio, "Button", "Set ID", 2, 141, 35, 11, BS_AUTORADIOBUTTON},
    {kInsertIdEdit, "CustEdit", "Custom5", 55, 141, 35, 11},
    {kInsertIdSpinner, "SpinnerControl", "Custom5", 91, 141, 8, 11},
};

// The global settings and those below the list share this dialog, so they need separate ids,
// kGlobal and kStrip, even where their labels are the same. The list and its four buttons are
// placed as in the insert rollout but 47 lower, which is the height of the box above them: the
// list moves from 2 to 49, the buttons from 99 to 146.
constexpr DialogItem kUVWMapItems[] = {
    {IDC_STATIC, "Button", "Global", 0, 1, 105, 47, BS_GROUPBOX},
    {IDC_STATIC, "Static", "Width", 4, 12, 45, 10},
    {kGlobalWidthEdit, "CustEdit", "Custom5", 61, 9, 35, 11},
    {kGlobalWidthSpinner, "SpinnerControl", "Custom5", 97, 9, 8, 11},
    {IDC_STATIC, "Static", "Angle", 4, 23, 45, 10},
    {kGlobalAngleEdit, "CustEdit", "Custom5", 61, 21, 35, 11},
    {kGlobalAngleSpinner, "SpinnerControl", "Custom5", 97, 21, 8, 11},
    {IDC_STATIC, "Static", "Map channel", 4, 35, 45, 10},
    {kGlobalChannelEdit, "CustEdit", "Custom5", 61, 33, 35, 11},
    {kGlobalChannelSpinner, "SpinnerControl", "Custom5", 97, 33, 8, 11},

    {kNodeList, UVWMapListBoxView::kClassName, "Custom1", 2, 49, 103, 96},
    {kAddButton, "CustButton", "Add", 2, 146, 33, 13},
    {kRemoveButton, "CustButton", "Remove", 38, 146, 33, 13},
    {kUpButton, "Button", "UP", 72, 146, 16, 13, BS_PUSHBUTTON},
    {kDownButton, "Button", "DW", 89, 146, 16, 13, BS_PUSHBUTTON},

    {IDC_STATIC, "Static", "Map channel", 3, 161, 45, 10},
    {kStripChannelEdit, "CustEdit", "Custom5", 60, 160, 35, 11},
    {kStripChannelSpinner, "SpinnerControl", "Custom5", 96, 160, 8, 11},
    {IDC_STATIC, "Static", "Outline", 3, 174, 45, 10},
    {kStripZoneEdit, "CustEdit", "Custom5", 60, 172, 35, 11},
    {kStripZoneSpinner, "SpinnerControl", "Custom5", 96, 172, 8, 11},
    {IDC_STATIC, "Static", "Width", 3, 187, 45, 10},
    {kStripWidthEdit, "CustEdit", "Custom5", 60, 184, 35, 11},
    {kStripWidthSpinner, "SpinnerControl", "Custom5", 96, 184, 8, 11},
    {IDC_STATIC, "Static", "Angle", 3, 198, 45, 10},
    {kStripAngleEdit, "CustEdit", "Custom5", 60, 196, 35, 11},
    {kStripAngleSpinner, "SpinnerControl", "Custom5", 96, 196, 8, 11},
    {kUpdateButton, "Button", "Update", 1, 208, 103, 12, BS_PUSHBUTTON},
};

// Unlike the other labels, the version label has an id of its own, so code can address it and
// change its text.
constexpr DialogItem kParametersItems[] = {
    {kVersionLabel, "Static", "Version:", 6, 3, 97, 8},
    {IDC_STATIC, "Static", "Iteration:", 6, 19, 32, 8},
    {kIterationsEdit, "CustEdit", "", 54, 19, 39, 11},
    {kIterationsSpinner, "SpinnerControl", "", 94, 19, 8, 11},
    {IDC_STATIC, "Static", "Dummy Size:", 6, 37, 42, 8},
    {kDummySizeEdit, "CustEdit", "", 54, 37, 39, 11},
    {kDummySizeSpinner, "SpinnerControl", "", 94, 37, 8, 11},
    {kGenerateButton, "CustButton", "Generate Surface", 6, 55, 96, 16},
};

// The modifier's parameter block ties kPickLandButton to its Land_Object parameter as a button
// that picks a node, so the two must keep using the same id.
constexpr DialogItem kModifierItems[] = {
    {IDC_STATIC, "Static", "LandObject:", 5, 5, 69, 8},
    {kPickLandButton, "CustButton", "OnRunDriving", 5, 15, 98, 11},
};

// The templates from here on share a width of 108, while each height is set by hand to clear the
// lowest control. Here that is the base ID field, which ends at 114 + 11 = 125 of 132.
constexpr DialogTemplate kSplinesDialog{kDialogSplines, 108, 132, kSplinesItems};
constexpr DialogTemplate kPlatformsDialog{kDialogPlatforms, 108, 198, kPlatformsItems};
constexpr DialogTemplate kInsertDialog{kDialogInsert, 108, 159, kInsertItems};
// The update button ends at 208 + 12 = 220, which leaves 5 below it.
constexpr DialogTemplate kUVWMapDialog{kDialogUVWMap, 108, 225, kUVWMapItems};
constexpr DialogTemplate kParametersDialog{kDialogParameters, 108, 76, kParametersItems};
constexpr DialogTemplate kModifierDialog{kDialogModifier, 108, 32, kModifierItems};
