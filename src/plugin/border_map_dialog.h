// The template of the border map's rollout.
#pragma once

#include "bordermap/ui/control_ids.h"
#include "bordermap/ui/ramp_control.h"
#include "common/resource_ids.h"
#include "windows/resources.h"

// Each row gives a control's id, window class, text, x, y, width and height, and then its style if
// it needs one. A spinner starts where its edit field ends: the distance field covers 54 + 44 =
// 98, which is the spinner's x. Row order matters for the radio buttons: WS_GROUP on the first of
// each pair starts a new group, and without it a click on one pair would clear the choice in the
// pair above. The class of the ramp control belongs to this module, so it must be registered, as
// DllMain does, before the rollout is created.
constexpr DialogItem kBorderMapItems[] = {
    {IDC_STATIC, "Static", "Dist:", 7, 8, 44, 8},
    {kDistanceEdit, "CustEdit", "", 54, 6, 44, 12},
    {kDistanceSpinner, "SpinnerControl", "", 98, 6, 8, 12},
    {IDC_STATIC, "Static", "C-mult:", 124, 8, 32, 8},
    {kCMultEdit, "CustEdit", "", 159, 6, 44, 12},
    {kCMultSpinner, "SpinnerControl", "", 203, 6, 8, 12},

    {kRampControl, kGradientRampClass, "", 7, 24, 204, 25},

    {IDC_STATIC, "Static", "Pos.:", 7, 57, 44, 8},
    {kPositionEdit, "CustEdit", "", 54, 55, 44, 12},
    {kPositionSpinner, "SpinnerControl", "", 98, 55, 8, 12},
    {kPositionInUnitsCheck, "Button", "", 110, 56, 10, 10, BS_AUTOCHECKBOX},

    {IDC_STATIC, "Static", "Base:", 7, 73, 44, 8},
    {kBaseSwatch, "ColorSwatch", "Color", 54, 71, 26, 13},
    {kBaseMapButton, "CustButton", "None", 84, 71, 114, 13},
    {kUseBaseMapCheck, "Button", "", 202, 72, 10, 10, BS_AUTOCHECKBOX},

    {IDC_STATIC, "Static", "Tranparent:", 7, 89, 46, 8},
    {kTranspSwatch, "ColorSwatch", "Color", 54, 87, 26, 13},
    {kTranspMapButton, "CustButton", "None", 84, 87, 114, 13},
    {kUseTranspMapCheck, "Button", "", 202, 88, 10, 10, BS_AUTOCHECKBOX},

    {IDC_STATIC, "Static", "In ramp", 7, 107, 34, 8},
    {kInTypeCombo, "ComboBox", "", 42, 105, 62, 13, CBS_DROPDOWNLIST},
    {IDC_STATIC, "Static", "Out ramp", 110, 107, 38, 8},
    {kOutTypeCombo, "ComboBox", "", 149, 105, 62, 13, CBS_DROPDOWNLIST},

    {IDC_STATIC, "Button", "Work on", 7, 124, 204, 116, BS_GROUPBOX},
    {kOpenEdgesCheck, "Button", "Open edges", 14, 137, 84, 10, BS_AUTOCHECKBOX},
    {kSelectedEdgesCheck, "Button", "Selected edges", 102, 137, 84, 10, BS_AUTOCHECKBOX},
    {kComplanarCheck, "Button", "Complanar faces, °:", 14, 153, 86, 10, BS_AUTOCHECKBOX},
    {kAngleEdit, "CustEdit", "", 102, 152, 36, 12},
    {kAngleSpinner, "SpinnerControl", "", 138, 152, 8, 12},
    {kSmoothCheck, "Button", "Smooth group:", 14, 169, 84, 10, BS_AUTOCHECKBOX},
    {kSmoothEqualsRadio, "Button", "Equals", 102, 169, 44, 10, BS_AUTORADIOBUTTON | WS_GROUP},
    {kSmoothDifferenceRadio, "Button", "Difference", 150, 169, 52, 10, BS_AUTORADIOBUTTON},

    {IDC_STATIC, "Button", "Material ID's", 13, 185, 192, 48, BS_GROUPBOX},
    {kMatIdCheck, "Button", "On:", 20, 198, 60, 10, BS_AUTOCHECKBOX},
    {kMatIdEqualsRadio, "Button", "Equals", 102, 198, 44, 10, BS_AUTORADIOBUTTON | WS_GROUP},
    {kMatIdDifferenceRadio, "Button", "Difference", 150, 198, 52, 10, BS_AUTORADIOBUTTON},
    {kMatIdRangeCheck, "Button", "Only in:", 20, 215, 60, 10, BS_AUTOCHECKBOX},
    {kMatId1Edit, "CustEdit", "", 102, 214, 36, 12},
    {kMatId1Spinner, "SpinnerControl", "", 138, 214, 8, 12},
    {kMatId2Edit, "CustEdit", "", 150, 214, 36, 12},
    {kMatId2Spinner, "SpinnerControl", "", 186, 214, 8, 12},

    {IDC_STATIC, "Button", "Conditions result", 7, 244, 204, 27, BS_GROUPBOX},
    {kAndRadio, "Button", "And", 14, 256, 60, 10, BS_AUTORADIOBUTTON | WS_GROUP},
    {kOrRadio, "Button", "Or", 102, 256, 60, 10, BS_AUTORADIOBUTTON},
};

// The size, 219 by 275, is set by hand and does not follow from the items. The lowest box ends at
// 244 + 27 = 271 and the rightmost check box at 202 + 10 = 212, so a row added below needs a
// greater height here. Being constexpr, the template and its items are private to each source that
// includes them.
constexpr DialogTemplate kBorderMapDialog{kDialogBorderMap, 219, 275, kBorderMapItems};
