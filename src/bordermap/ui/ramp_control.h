// The window class "CustGradientRamp", on which the user selects, adds, drags, duplicates and deletes markers.
#pragma once

#include "host/custom_controls.h"

class GradientEdge;

constexpr const char* kGradientRampClass = "CustGradientRamp";

// Posted to the control to have it paint the ramp again.
constexpr UINT kRampRepaint = WM_USER;
// Posted to the control's parent. wParam is the control, and lParam the marker that was then selected, or 0. The list
// may have changed by the time the message arrives, so a parent that wants the marker asks the ramp.
constexpr UINT kRampMarkerSettled = WM_USER + 4;  // After a drop, and after a right click.
constexpr UINT kRampMarkerMoved = WM_USER + 5;    // After each step of a drag.

void RegisterGradientRampClass();

// Ties a window of the class to the ramp of a map, which must outlive the tie. It takes the window with it.
class IGradientRamp final : public ICustomControl {
public:
    IGradientRamp(HWND hwnd, GradientEdge* texmap);
    ~IGradientRamp() override;
    IGradientRamp(const IGradientRamp&) = delete;
    IGradientRamp& operator=(const IGradientRamp&) = delete;

    // Without a map, the control neither paints nor edits.
    void SetTexmap(GradientEdge* other) { texmap = other; }

    HWND GetHwnd() override { return hwnd; }
    void Enable(BOOL /*on*/) override {}
    BOOL IsEnabled() override { return TRUE; }
    void Disable() override {}
    void Enable2(BOOL /*on*/) override {}
    void SetTooltip(BOOL /*on*/, const char* /*text*/) override {}

    // False for a message that is left to the default processing.
    bool Handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void Press(float pos, float tolerance);
    void EditDisplayColor(float pos, float tolerance);
    void Drag(float pos);
    void Release(float pos);
    void Delete(float pos, float tolerance);
    bool IsDragging() const;
    void Announce(UINT notification) const;

    HWND hwnd;
    GradientEdge* texmap;
};
