// The border map's rollout. The host's parameter map drives the controls of the parameters; this procedure drives the
// ramp control and the controls of the selected marker, and greys what does not apply.
#pragma once

#include <functional>
#include <memory>

#include "bordermap/gradient_edge.h"
#include "host/material_editor.h"
#include "host/param_map.h"

// One for each opening of the rollout. The host ends it with DeleteThis.
class GradientEdgeDlgProc final : public ParamMap2UserDlgProc, public ParamDlg {
public:
    GradientEdgeDlgProc(GradientEdge* texmap, IMtlParams* imp, HWND hwMtlEdit);
    ~GradientEdgeDlgProc() override;

    INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
    void Update(TimeValue t) override;
    void DeleteThis() override { delete this; }

    Class_ID ClassID() override { return GradientEdge::kClassId; }
    void SetThing(ReferenceTarget* thing) override;
    ReferenceTarget* GetThing() override { return texmap; }
    void SetTime(TimeValue t) override;
    void ReloadDialog() override;
    void ActivateDlg(BOOL /*on*/) override {}
    int FindSubTexFromHWND(HWND button) override;

    // The two map buttons show the names of the selected marker's maps.
    void UpdateMapButtons();

private:
    struct Controls;

    void InitControls();
    void ReleaseControls();
    void OnSpinner(int id);
    void OnColor(int id);
    void OnCommand(int id, int code);

    void ShowMarker();
    void ShowPosition();
    void EnableDependentControls();
    void RepaintRamp() const;

    // Does nothing when no marker is selected.
    void EditSelected(const std::function<void(RampMarker&)>& edit);
    void StorePosition();
    void StoreFalloff(int combo, FalloffType RampMarker::*field);
    // What the position spinner shows for the ramp's right end.
    float PositionScale() const;
    const RampMarker& ShownMarker() const;
    bool IsChecked(int id) const { return IsDlgButtonChecked(hPanel, id) != 0; }

    GradientEdge* texmap;  // Null while the editor has given the rollout none.
    IMtlParams* imp;
    HWND hwMtlEdit;
    HWND hPanel = nullptr;
    bool isValid = false;  // Set by the first WM_PAINT, which reloads the dialog.
    TexDADMgr dadMgr{this};
    std::unique_ptr<Controls> controls;  // Null before WM_INITDIALOG, and once the rollout is closing.
};
