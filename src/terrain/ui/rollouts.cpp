/*
 * Gives each list rollout its view, pick mode and spinners, and handles the controls that
 * NodeListDlgProc leaves to its subclasses. For the inserts, Command writes a control's value into
 * the selected rows and ShowSelection brings the controls back in line with them. The buttons that
 * update the mapping or generate the surface change the object first and then notify its
 * dependents.
 */
#include "terrain/ui/rollouts.h"

#include "common/terrain_params.h"
#include "terrain/ui/control_ids.h"
#include "terrain/ui/lists.h"

namespace {

constexpr const char* kVersionText = "Vesion: 1.43";

// Some are narrower than their parameters: material 1 and channel 1 are the defaults of the ground itself.
constexpr ParamRange kMaterialIdLimits{2, 256};
constexpr ParamRange kChannelLimits{2, 99};
constexpr ParamRange kSlopeLimits{5, 85};
// The lower limit keeps a strip's width and zone above zero.
constexpr ParamRange kLengthLimits{0.001f, 1e7};
constexpr ParamRange kAngleLimits{0, 360};

constexpr RowSpinner kPlatformSpinners[] = {
    {kSlopeUp, kSlopeUpEdit, kSlopeUpSpinner, EDITTYPE_FLOAT, kSlopeLimits},
    {kSlopeDown, kSlopeDownEdit, kSlopeDownSpinner, EDITTYPE_FLOAT, kSlopeLimits},
    {kPlatformId, kBaseIdEdit, kBaseIdSpinner, EDITTYPE_INT, kMaterialIdLimits},
    {kSlopeUpId, kSlopeUpIdEdit, kSlopeUpIdSpinner, EDITTYPE_INT, kMaterialIdLimits},
    {kSlopeDownId, kSlopeDownIdEdit, kSlopeDownIdSpinner, EDITTYPE_INT, kMaterialIdLimits},
};

// EnableIdSpinner takes spinners.front(), so the ID spinner has to stay first here.
constexpr RowSpinner kInsertSpinners[] = {
    {kInsertId, kInsertIdEdit, kInsertIdSpinner, EDITTYPE_INT, kMaterialIdLimits},
};

constexpr RowSpinner kStripSpinners[] = {
    {kStripChannel, kStripChannelEdit, kStripChannelSpinner, EDITTYPE_INT, kChannelLimits},
    {kStripWidth, kStripWidthEdit, kStripWidthSpinner, EDITTYPE_FLOAT, kLengthLimits, /*isLength=*/true},
    {kStripZone, kStripZoneEdit, kStripZoneSpinner, EDITTYPE_FLOAT, kLengthLimits, /*isLength=*/true},
    {kStripAngle, kStripAngleEdit, kStripAngleSpinner, EDITTYPE_FLOAT, kAngleLimits},
};

constexpr struct {
    int id;
    // A float, to match what SetSelected takes and GetCommon answers.
    float type;
} kTypeRadios[] = {
    {kNoneRadio, kInsertNone},
    {kSetIdRadio, kInsertSetId},
    {kHoleRadio, kInsertHole},
    {kRegionRadio, kInsertRegion},
};

}  // namespace

SplineListDlgProc::SplineListDlgProc()
    : NodeListDlgProc(std::make_unique<SplinesListBoxView>(), std::make_unique<PickSplineObjectNode>()) {}

PlatformListDlgProc::PlatformListDlgProc()
    : NodeListDlgProc(std::make_unique<PlatformListBoxView>(), std::make_unique<PickPlatformObjectNode>(),
                      kPlatformSpinners) {}

InsertListDlgProc::InsertListDlgProc()
    : NodeListDlgProc(std::make_unique<InsertListBoxView>(), std::make_unique<PickInsertObjectNode>(),
                      kInsertSpinners) {}

void InsertListDlgProc::Command(TimeValue t, int id) {
    NodeListDlgProc::Command(t, id);
    if (id == kSplitCheck) list->SetSelected(kInsertSplit, static_cast<float>(IsDlgButtonChecked(dialog, id)));
    for (const auto& radio : kTypeRadios) {
        if (id != radio.id) continue;
        // The ID can be edited only while the type is the one that sets an ID. At most one radio
        // matches, so this runs once for a click on a radio and not at all for other controls.
        EnableIdSpinner(id == kSetIdRadio);
        list->SetSelected(kInsertType, radio.type);
    }
}

void InsertListDlgProc::ShowSelection() {
    NodeListDlgProc::ShowSelection();
    const std::optional<float> type = list->GetCommon(kInsertType);
    // An empty optional equals no value, so all four radios are cleared when the rows differ in
    // type or none is selected.
    for (const auto& radio : kTypeRadios) CheckDlgButton(dialog, radio.id, type == radio.type);
    // Reads back the radio that the loop has just set, so it must come after it. With mixed types
    // the radio is clear and the spinner is disabled.
    EnableIdSpinner(IsDlgButtonChecked(dialog, kSetIdRadio));
    // The box has no third state, so it stays as it is when the rows differ.
    if (const std::optional<float> split = list->GetCommon(kInsertSplit))
        CheckDlgButton(dialog, kSplitCheck, *split != 0);
}

UVWMapListDlgProc::UVWMapListDlgProc()
    : NodeListDlgProc(std::make_unique<UVWMapListBoxView>(), std::make_unique<PickUVWMapObjectNode>(), kStripSpinners) {
}

void UVWMapListDlgProc::Command(TimeValue t, int id) {
    // The update button is dealt with entirely here, and every other control goes to the base
    // class.
    if (id != kUpdateButton) return NodeListDlgProc::Command(t, id);
    object->UpdateUVWMapping(t);
    object->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
}

void UVWMapListDlgProc::SpinnerApplied(ParamID table) {
    // A new width or zone rebuilds the outlines at once, while a new channel or angle leaves them
    // as they are.
    if (table == kStripWidth || table == kStripZone) object->BuildStripOutlines();
}

INT_PTR SplineObjectDlgProc::DlgProc(TimeValue t, IParamMap2* /*map*/, HWND dialog, UINT message, WPARAM wParam,
                                     LPARAM /*lParam*/) {
    if (message == WM_INITDIALOG) SetDlgItemTextA(dialog, kVersionLabel, kVersionText);
    if (message == WM_COMMAND && LOWORD(wParam) == kGenerateButton) {
        object->GenerateSurface();
        // Dependents are told once the new surface exists and before the redraw, so that the views
        // are drawn from it.
        object->NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
        GetCOREInterface()->RedrawViews(t);
    }
    return FALSE;
}
