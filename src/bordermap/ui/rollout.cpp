#include "bordermap/ui/rollout.h"

#include <algorithm>
#include <utility>

#include "bordermap/ui/control_ids.h"
#include "bordermap/ui/ramp_control.h"
#include "common/control_handle.h"
#include "common/module.h"

namespace {

constexpr float kPositionStep = 0.01f;
constexpr float kLargestPositionInUnits = 1e7f;
constexpr float kDistanceResetValue = 0.1f;

// What the marker controls show while no marker is selected.
constexpr auto kNoFalloff = static_cast<FalloffType>(CB_ERR);
constexpr RampMarker kBlankMarker{
    .useBaseMap = false, .useTranspMap = false, .inType = kNoFalloff, .outType = kNoFalloff};

// The rollout of the TextureOutput that was opened last.
ParamDlg* texoutDlg = nullptr;

// An item's index is its FalloffType.
void ListFalloffs(HWND combo) {
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (int name = kStringFalloffLinear; name <= kStringFalloffNo; ++name) {
        SendMessageA(combo, CB_INSERTSTRING, -1, reinterpret_cast<LPARAM>(GetString(name)));
    }
}

void ShowMapName(ICustButton& button, Texmap* map) { button.SetText(map ? map->GetFullName().c_str() : "None"); }

}  // namespace

ParamDlg* GradientEdge::CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) {
    IAutoMParamDlg* master = GetGradientEdgeDesc()->CreateParamDlgs(hwMtlEdit, imp, this);
    texoutDlg = texout->CreateParamDlg(hwMtlEdit, imp);
    master->AddDlg(texoutDlg);
    paramDlg = new GradientEdgeDlgProc(this, imp, hwMtlEdit);
    GradientEdgeParamBlockDesc.SetUserDlgProc(kBorderRollout, paramDlg);
    return master;
}

BOOL GradientEdge::SetDlgThing(ParamDlg* dialog) {
    if (dialog != texoutDlg) return FALSE;
    texoutDlg->SetThing(texout);
    return TRUE;
}

struct GradientEdgeDlgProc::Controls {
    Controls(HWND dialog, GradientEdge* texmap)
        : distance(GetISpinner(GetDlgItem(dialog, kDistanceSpinner))),
          position(GetISpinner(GetDlgItem(dialog, kPositionSpinner))),
          angle(GetISpinner(GetDlgItem(dialog, kAngleSpinner))),
          matId1(GetISpinner(GetDlgItem(dialog, kMatId1Spinner))),
          matId2(GetISpinner(GetDlgItem(dialog, kMatId2Spinner))),
          baseMapButton(GetICustButton(GetDlgItem(dialog, kBaseMapButton))),
          transpMapButton(GetICustButton(GetDlgItem(dialog, kTranspMapButton))),
          baseColorSwatch(GetIColorSwatch(GetDlgItem(dialog, kBaseSwatch), RGB(0, 0, 0), "Color")),
          transpColorSwatch(GetIColorSwatch(GetDlgItem(dialog, kTranspSwatch), RGB(0, 0, 0), "Color")),
          rampControl(GetDlgItem(dialog, kRampControl), texmap) {}

    SpinnerHandle distance;
    SpinnerHandle position;
    SpinnerHandle angle;
    SpinnerHandle matId1;
    SpinnerHandle matId2;
    ButtonHandle baseMapButton;
    ButtonHandle transpMapButton;
    SwatchHandle baseColorSwatch;
    SwatchHandle transpColorSwatch;
    IGradientRamp rampControl;
};

GradientEdgeDlgProc::GradientEdgeDlgProc(GradientEdge* texmap, IMtlParams* imp, HWND hwMtlEdit)
    : texmap(texmap), imp(imp), hwMtlEdit(hwMtlEdit) {}

GradientEdgeDlgProc::~GradientEdgeDlgProc() = default;

INT_PTR GradientEdgeDlgProc::DlgProc(TimeValue /*t*/, IParamMap2* /*map*/, HWND dialog, UINT message, WPARAM wParam,
                                     LPARAM /*lParam*/) {
    if (message == WM_INITDIALOG) {
        hPanel = dialog;
        InitControls();
        return TRUE;
    }
    if (!controls) return FALSE;
    if (message == WM_CLOSE || message == WM_DESTROY) ReleaseControls();
    if (!texmap) return FALSE;

    switch (message) {
        case WM_PAINT:
            if (!std::exchange(isValid, true)) ReloadDialog();
            break;
        case CC_SPINNER_CHANGE:
        case CC_SPINNER_BUTTONUP:
        case WM_CUSTEDIT_ENTER:
            OnSpinner(LOWORD(wParam));
            break;
        case CC_COLOR_CHANGE:
        case CC_COLOR_CLOSE:
            OnColor(LOWORD(wParam));
            break;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            break;
        case kRampMarkerSettled:
            ShowMarker();
            break;
        case kRampMarkerMoved:
            ShowPosition();
            break;
    }
    return FALSE;
}

void GradientEdgeDlgProc::Update(TimeValue /*t*/) {
    if (!controls) return;
    EnableDependentControls();
    ShowMarker();
    RepaintRamp();
}

void GradientEdgeDlgProc::SetThing(ReferenceTarget* thing) {
    if (texmap) texmap->paramDlg = nullptr;
    texmap = static_cast<GradientEdge*>(thing);
    if (!controls) return;
    if (texmap) texmap->paramDlg = this;
    controls->rampControl.SetTexmap(texmap);
    Update(imp->GetTime());
}

void GradientEdgeDlgProc::SetTime(TimeValue t) {
    Interval scratch = NEVER;
    if (texmap) texmap->Update(t, scratch);
}

void GradientEdgeDlgProc::ReloadDialog() {
    SetTime(imp->GetTime());
    UpdateMapButtons();
    imp->MtlChanged();
}

// A map needs a marker to go to, so this selects the first when none is selected.
int GradientEdgeDlgProc::FindSubTexFromHWND(HWND button) {
    const bool isBase = button == GetDlgItem(hPanel, kBaseMapButton);
    if (!controls || !texmap || (!isBase && button != GetDlgItem(hPanel, kTranspMapButton))) return -1;

    int marker = 0;
    texmap->EditRamp([&](GradientRampData& ramp) { marker = ramp.SelectedIndex(MARKER_SELECTED); });
    Update(imp->GetTime());
    return GradientRampData::kMapsPerMarker * marker + (isBase ? 0 : 1);
}

void GradientEdgeDlgProc::UpdateMapButtons() {
    if (!controls) return;
    ShowMapName(*controls->baseMapButton, ShownMarker().baseMap);
    ShowMapName(*controls->transpMapButton, ShownMarker().transpMap);
}

void GradientEdgeDlgProc::InitControls() {
    ListFalloffs(GetDlgItem(hPanel, kInTypeCombo));
    ListFalloffs(GetDlgItem(hPanel, kOutTypeCombo));

    controls = std::make_unique<Controls>(hPanel, texmap);
    controls->baseMapButton->SetDADMgr(&dadMgr);
    controls->transpMapButton->SetDADMgr(&dadMgr);
    controls->position->SetScale(kPositionStep);
    controls->distance->SetAutoScale(TRUE);
    controls->distance->SetResetValue(kDistanceResetValue);
    Update(imp->GetTime());
}

void GradientEdgeDlgProc::ReleaseControls() {
    if (texmap) texmap->paramDlg = nullptr;
    controls.reset();
}

// Enter comes with the edit's ID, and everything else with the spinner's.
void GradientEdgeDlgProc::OnSpinner(int id) {
    if (id == kDistanceSpinner || id == kDistanceEdit) texmap->rampDistance = controls->distance->GetFVal();
    if (id == kPositionSpinner || id == kPositionEdit) StorePosition();
    ShowPosition();
    RepaintRamp();
}

void GradientEdgeDlgProc::OnColor(int id) {
    EditSelected([&](RampMarker& marker) {
        if (id == kBaseSwatch) marker.baseColor = controls->baseColorSwatch->GetAColor();
        if (id == kTranspSwatch) marker.transpColor = controls->transpColorSwatch->GetAColor();
    });
    RepaintRamp();
}

void GradientEdgeDlgProc::OnCommand(int id, int code) {
    switch (id) {
        case kComplanarCheck:
        case kSmoothCheck:
        case kMatIdCheck:
        case kMatIdRangeCheck:
            EnableDependentControls();
            break;
        case kPositionInUnitsCheck:
            ShowPosition();
            break;
        case kUseBaseMapCheck:
            EditSelected([&](RampMarker& marker) { marker.useBaseMap = IsChecked(id); });
            break;
        case kUseTranspMapCheck:
            EditSelected([&](RampMarker& marker) { marker.useTranspMap = IsChecked(id); });
            break;
        case kInTypeCombo:
        case kOutTypeCombo:
            if (code == CBN_SELCHANGE)
                StoreFalloff(id, id == kInTypeCombo ? &RampMarker::inType : &RampMarker::outType);
            break;
        case kBaseMapButton:
        case kTranspMapButton:
            PostMessageA(hwMtlEdit, WM_TEXMAP_BUTTON, FindSubTexFromHWND(GetDlgItem(hPanel, id)),
                         reinterpret_cast<LPARAM>(static_cast<MtlBase*>(texmap)));
            break;
    }
}

// No control notifies here. It would write what it shows back into the marker, rounded.
void GradientEdgeDlgProc::ShowMarker() {
    const RampMarker& marker = ShownMarker();
    controls->baseColorSwatch->SetAColor(marker.baseColor, FALSE);
    controls->transpColorSwatch->SetAColor(marker.transpColor, FALSE);
    CheckDlgButton(hPanel, kUseBaseMapCheck, marker.useBaseMap);
    CheckDlgButton(hPanel, kUseTranspMapCheck, marker.useTranspMap);
    SendMessageA(GetDlgItem(hPanel, kInTypeCombo), CB_SETCURSEL, static_cast<WPARAM>(marker.inType), 0);
    SendMessageA(GetDlgItem(hPanel, kOutTypeCombo), CB_SETCURSEL, static_cast<WPARAM>(marker.outType), 0);
    ShowPosition();
    UpdateMapButtons();
}

void GradientEdgeDlgProc::ShowPosition() {
    const bool inUnits = IsChecked(kPositionInUnitsCheck);
    controls->position->SetLimits(0, inUnits ? kLargestPositionInUnits : 1, FALSE);
    controls->position->LinkToEdit(GetDlgItem(hPanel, kPositionEdit), inUnits ? EDITTYPE_UNIVERSE : EDITTYPE_FLOAT);
    controls->position->SetValue(ShownMarker().pos * PositionScale(), FALSE);
}

void GradientEdgeDlgProc::EnableDependentControls() {
    controls->angle->Enable(IsChecked(kComplanarCheck));
    for (const int id : {kSmoothEqualsRadio, kSmoothDifferenceRadio}) {
        EnableWindow(GetDlgItem(hPanel, id), IsChecked(kSmoothCheck));
    }
    for (const int id : {kMatIdEqualsRadio, kMatIdDifferenceRadio, kMatIdRangeCheck}) {
        EnableWindow(GetDlgItem(hPanel, id), IsChecked(kMatIdCheck));
    }
    const bool usesIdPair = IsChecked(kMatIdCheck) && IsChecked(kMatIdRangeCheck);
    controls->matId1->Enable(usesIdPair);
    controls->matId2->Enable(usesIdPair);
}

void GradientEdgeDlgProc::RepaintRamp() const { PostMessageA(GetDlgItem(hPanel, kRampControl), kRampRepaint, 0, 0); }

void GradientEdgeDlgProc::EditSelected(const std::function<void(RampMarker&)>& edit) {
    texmap->EditRamp([&](GradientRampData& ramp) {
        if (RampMarker* marker = ramp.FindFirstWithFlag(MARKER_SELECTED)) edit(*marker);
    });
}

// The list is left unsorted until the ramp control next moves or adds a marker.
void GradientEdgeDlgProc::StorePosition() {
    const float scale = PositionScale();
    if (scale == 0) return;
    // Not Clamp01: on a long ramp, that would take each of the spinner's steps back to 0.
    const float pos = std::clamp(controls->position->GetFVal() / scale, 0.0f, 1.0f);
    EditSelected([&](RampMarker& marker) { marker.pos = pos; });
}

void GradientEdgeDlgProc::StoreFalloff(int combo, FalloffType RampMarker::*field) {
    const LRESULT item = SendMessageA(GetDlgItem(hPanel, combo), CB_GETCURSEL, 0, 0);
    const FalloffType type = item == CB_ERR ? FalloffType::Linear : static_cast<FalloffType>(item);
    EditSelected([&](RampMarker& marker) { marker.*field = type; });
    RepaintRamp();
    texmap->DiscardTexHandle();
}

// The spinner is always in step with the block, whereas rampDistance waits for the map's next update.
float GradientEdgeDlgProc::PositionScale() const {
    return IsChecked(kPositionInUnitsCheck) ? controls->distance->GetFVal() : 1;
}

const RampMarker& GradientEdgeDlgProc::ShownMarker() const {
    const RampMarker* selected = texmap ? texmap->Ramp().FindFirstWithFlag(MARKER_SELECTED) : nullptr;
    return selected ? *selected : kBlankMarker;
}
