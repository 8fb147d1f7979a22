// The host's own controls: the window classes "SpinnerControl", "CustEdit", "CustButton" and "ColorSwatch".
//
// A Get function answers an interface to a window of its class, or null for any other window. The caller releases each
// answer once, before or while the dialog is destroyed; releasing null does nothing.
#pragma once

#include "host/color.h"
#include "windows/user.h"

class ReferenceTarget;

// Sent to the dialog with the control's ID in the low word of wParam, and its interface in lParam.
constexpr UINT CC_SPINNER_CHANGE = WM_USER + 600;    // After every step of a drag, an arrow click or a typed value.
constexpr UINT CC_SPINNER_BUTTONUP = WM_USER + 602;  // The mouse has let go of the arrows.
constexpr UINT CC_COLOR_CHANGE = WM_USER + 603;
constexpr UINT CC_COLOR_CLOSE = WM_USER + 608;
// Enter was pressed, and the linked spinner has the value. The ID is the edit's, and lParam is its window.
constexpr UINT WM_CUSTEDIT_ENTER = WM_USER + 685;

class ICustomControl {
public:
    virtual ~ICustomControl() = default;

    virtual HWND GetHwnd() = 0;
    virtual void Enable(BOOL on) = 0;
    virtual BOOL IsEnabled() = 0;
    virtual void Disable() { Enable(FALSE); }
    // The host's own switch, for a control whose value the user may not set.
    virtual void Enable2(BOOL on) { Enable(on); }
    virtual void SetTooltip(BOOL /*on*/, const char* /*text*/) {}
};

enum EditSpinnerType { EDITTYPE_INT, EDITTYPE_FLOAT, EDITTYPE_UNIVERSE };

// As a scale: the step follows the size of the value.
constexpr float SPIN_AUTOSCALE = -1;

// A pair of arrows with a linked edit, which is enabled and disabled with it.
class ISpinnerControl : public ICustomControl {
public:
    virtual float GetFVal() = 0;
    virtual int GetIVal() = 0;
    // The value is kept within the limits. With `notify`, the dialog gets CC_SPINNER_CHANGE.
    virtual void SetValue(float value, BOOL notify) = 0;
    virtual void SetValue(int value, BOOL notify) = 0;
    virtual void SetLimits(float minimum, float maximum, BOOL limitCurValue) = 0;
    virtual void LinkToEdit(HWND edit, EditSpinnerType type) = 0;
    virtual void SetScale(float step) = 0;
    virtual void SetAutoScale(BOOL on) = 0;
    // What a right click on the arrows sets.
    virtual void SetResetValue(float value) = 0;
    // An indeterminate spinner shows no value until the user gives it one.
    virtual void SetIndeterminate(BOOL on) = 0;
};

ISpinnerControl* GetISpinner(HWND window);
void ReleaseISpinner(ISpinnerControl* spinner);

// Takes what is dropped on a button.
class DADMgr {
public:
    virtual ~DADMgr() = default;

    virtual void Drop(ReferenceTarget* dropped, HWND button) = 0;
};

enum CustButType { CBT_PUSH, CBT_CHECK };

// A click sends the dialog WM_COMMAND; a check button changes its state first.
class ICustButton : public ICustomControl {
public:
    virtual void SetType(CustButType type) = 0;
    virtual void SetCheck(BOOL checked) = 0;
    virtual BOOL IsChecked() = 0;
    virtual void SetText(const char* text) = 0;
    // The manager stays the caller's, and must last as long as the button takes input.
    virtual void SetDADMgr(DADMgr* manager) = 0;
};

ICustButton* GetICustButton(HWND window);
void ReleaseICustButton(ICustButton* button);

// A click opens the colour dialog; a chosen colour sends the dialog CC_COLOR_CHANGE, then CC_COLOR_CLOSE.
class IColorSwatch : public ICustomControl {
public:
    virtual AColor GetAColor() = 0;
    // With `notify`, the dialog gets CC_COLOR_CHANGE.
    virtual void SetAColor(AColor color, BOOL notify) = 0;
};

// Also gives the swatch its colour, and the name that its colour dialog shows.
IColorSwatch* GetIColorSwatch(HWND window, COLORREF color, const char* name);
void ReleaseIColorSwatch(IColorSwatch* swatch);

// The modal colour dialog. FALSE, with the colour as it was, when the user cancels.
BOOL HSVDlg_Do(HWND owner, AColor* color, const char* caption);
