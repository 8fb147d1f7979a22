// The spinner, which holds a number, and the edit that shows it and takes a typed one.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "host/controls/control_window.h"

namespace standin {
namespace {

// The limits of a new spinner, within which every value is also an int.
constexpr float kWidestLimit = 1e9f;
constexpr float kDefaultStep = 0.1f;
// An automatic step is this share of the value, or of 1 for a smaller value.
constexpr float kAutoStepShare = 0.01f;
constexpr int kTextMargin = 1;

// The whole text must be one finite number: 2.5 is taken, while 2.5m, inf, a leading space or
// empty text give nothing.
std::optional<float> ParseNumber(const std::string& text) {
    float number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// Holds the number for both windows; the linked edit only shows text and hands typed numbers to
// Enter. The value changes in SetValue alone, which clamps it, shows it and, if asked, notifies.
// User input goes through Enter, which always notifies.
class Spinner final : public CustomControl<ISpinnerControl> {
public:
    using CustomControl::CustomControl;

    void Enable(BOOL on) override {
        EnableWindow(window, on);
        EnableWindow(edit, on);
    }

    float GetFVal() override { return value; }
    // Rounds halves away from zero: 2.5 gives 3 and -2.5 gives -3, where a plain cast would give 2
    // and -2.
    int GetIVal() override { return static_cast<int>(std::lround(value)); }

    void SetValue(float number, BOOL notify) override {
        // std::clamp requires that minimum is not above maximum, so SetLimits must be given them
        // in that order.
        value = std::clamp(number, minimum, maximum);
        Show();
        if (notify) Notify(CC_SPINNER_CHANGE);
    }
    void SetValue(int number, BOOL notify) override { SetValue(static_cast<float>(number), notify); }

    void SetLimits(float low, float high, BOOL limitCurValue) override {
        minimum = low;
        maximum = high;
        // Otherwise a value outside the new limits stays as it is until the next SetValue.
        if (limitCurValue) SetValue(value, FALSE);
    }

    void LinkToEdit(HWND editWindow, EditSpinnerType type) override;
    void SetScale(float step) override {
        // SPIN_AUTOSCALE is a marker and not a step, so the fixed step is kept for when automatic
        // scaling is turned off.
        autoScale = step == SPIN_AUTOSCALE;
        if (!autoScale) scale = step;
    }
    void SetAutoScale(BOOL on) override { autoScale = on; }
    void SetResetValue(float number) override { resetValue = number; }
    void SetIndeterminate(BOOL on) override {
        indeterminate = on;
        Show();
    }

    // A value that comes from the user.
    void Enter(float number) {
        // Cleared before SetValue, whose Show would otherwise leave the edit blank. A value set by
        // the program does not end this state.
        indeterminate = false;
        SetValue(wholeNumbers ? std::round(number) : number, TRUE);
    }

    // Puts the value into the edit.
    void Show() {
        char text[32] = "";
        // The %g format shows six significant digits, so a third appears as 0.333333 while value
        // keeps its full precision.
        if (!indeterminate) std::snprintf(text, sizeof text, wholeNumbers ? "%.0f" : "%g", value + 0.0f);  // Never -0.
        SetWindowTextA(edit, text);
    }

private:
    // The state of things when the mouse button went down.
    struct Press {
        int y;
        float value;
        // Fixed for the whole press, so that an automatic step does not grow or shrink with the
        // value during a drag.
        float step;
        bool dragged = false;
    };

    void Paint(HDC dc, RECT client) override {
        // LetGo halves the height in the same way, so that the arrow drawn is the arrow clicked. A
        // height of 11 gives 5 rows to the upper arrow and 6 to the lower.
        const int middle = client.bottom / 2;
        const RECT upper{client.left, client.top, client.right, middle};
        const RECT lower{client.left, middle, client.right, client.bottom};
        const UINT state = IsEnabled() ? 0 : DFCS_INACTIVE;
        DrawFrameControl(dc, &upper, DFC_SCROLL, DFCS_SCROLLUP | state);
        DrawFrameControl(dc, &lower, DFC_SCROLL, DFCS_SCROLLDOWN | state);
    }

    void Handle(UINT message, WPARAM /*wParam*/, LPARAM lParam) override {
        if (message == WM_LBUTTONDOWN) {
            SetCapture(window);
            press = Press{.y = GET_Y_LPARAM(lParam), .value = value, .step = Step()};
        } else if (message == WM_MOUSEMOVE && press) {
            Drag(GET_Y_LPARAM(lParam));
        } else if (message == WM_LBUTTONUP && press) {
            LetGo();
        } else if (message == WM_RBUTTONUP) {
            Enter(resetValue);
            Notify(CC_SPINNER_BUTTONUP);
        }
    }

    float Step() const {
        // With automatic scaling a value of 250 steps by 2.5, and 0.2 steps by 0.01. Whole numbers
        // step by at least 1, since Enter would round 7 + 0.1 back to 7.
        const float step = autoScale ? kAutoStepShare * std::max(std::abs(value), 1.0f) : scale;
        return wholeNumbers ? std::max(step, 1.0f) : step;
    }

    void Drag(int y) {
        // Once set, the flag stays set, so a drag that returns to its first row is not taken for a
        // click.
        press->dragged |= y != press->y;
        // Rows count downwards, so moving up adds: from 5 with a step of 0.1, 20 rows up give 7.
        // Each move is reckoned from the value at the press, so earlier moves leave no rounding or
        // clamping behind.
        if (press->dragged) Enter(press->value + (press->y - y) * press->step);
    }

    // A press that never moved is a click on one of the arrows.
    void LetGo() {
        // The press is taken out first, so that messages handled during the calls below find none
        // in progress. Handle has checked that there is one.
        const Press ended = *std::exchange(press, std::nullopt);
        ReleaseCapture();
        if (!ended.dragged) Enter(value + (ended.y < ClientRect().bottom / 2 ? ended.step : -ended.step));
        Notify(CC_SPINNER_BUTTONUP);
    }

    HWND edit = nullptr;
    bool wholeNumbers = false;
    float value = 0;
    bool indeterminate = false;
    float minimum = -kWidestLimit;
    float maximum = kWidestLimit;
    float resetValue = 0;
    float scale = kDefaultStep;
    bool autoScale = false;
    std::optional<Press> press;
};

class Edit final : public ControlWindow {
public:
    HWND spinnerWindow = nullptr;

    using ControlWindow::ControlWindow;

private:
    void Paint(HDC dc, RECT client) override {
        DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        FillRect(dc, &client, GetSysColorBrush(IsWindowEnabled(window) ? COLOR_WINDOW : COLOR_BTNFACE));
        client.left += kTextMargin;
        DrawWindowText(window, dc, client, DT_LEFT | DT_VCENTER);
    }

    // What is typed replaces the number shown.
    void Handle(UINT message, WPARAM wParam, LPARAM /*lParam*/) override {
        if (message != WM_CHAR) return;
        if (wParam == '\r') return Commit();
        typed += static_cast<char>(wParam);
        SetWindowTextA(window, typed.c_str());
    }

    // Anything but a number brings the spinner's value back.
    void Commit() {
        // The typed text is emptied whether or not it is a number, so the next character starts
        // afresh.
        const std::optional<float> number = ParseNumber(std::exchange(typed, {}));
        auto* spinner = Of<Spinner>(spinnerWindow);
        // Without a linked spinner, or once its window has gone, the typed text is simply dropped.
        if (!spinner) return;
        if (!number) return spinner->Show();
        spinner->Enter(*number);
        // Sent after Enter, so the dialog can already read the clamped value from the spinner.
        Notify(WM_CUSTEDIT_ENTER, reinterpret_cast<LPARAM>(window));
    }

    std::string typed;
};

// Defined down here because it needs Edit to be complete. Each side keeps only the other's window
// handle, so neither holds the other alive. The number format and the edit must be set before Show
// uses them.
void Spinner::LinkToEdit(HWND editWindow, EditSpinnerType type) {
    edit = editWindow;
    wholeNumbers = type == EDITTYPE_INT;
    if (auto* linked = Of<Edit>(edit)) linked->spinnerWindow = window;
    EnableWindow(edit, IsEnabled());
    Show();
}

}  // namespace

void RegisterSpinnerClasses() {
    ControlWindow::Register<Spinner>("SpinnerControl");
    ControlWindow::Register<Edit>("CustEdit");
}

}  // namespace standin

ISpinnerControl* GetISpinner(HWND window) { return standin::Acquire<ISpinnerControl>(window); }
void ReleaseISpinner(ISpinnerControl* spinner) { standin::CountReleased(spinner); }
