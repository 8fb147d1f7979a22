// Private to the stand-in: what the host's own controls have in common.
#pragma once

#include <memory>

#include "host/custom_controls.h"
#include "windows/gdi.h"

namespace standin {

// The state and behaviour behind one window. It is made with the window, and goes with it.
class ControlWindow {
public:
    explicit ControlWindow(HWND window) : window(window) {}
    virtual ~ControlWindow() = default;
    ControlWindow(const ControlWindow&) = delete;
    ControlWindow& operator=(const ControlWindow&) = delete;

    // Makes a Control for each window of the named class.
    template <typename Control>
    static void Register(const char* className) {
        const WNDCLASSA windowClass{.lpfnWndProc = WindowProc<Control>, .lpszClassName = className};
        RegisterClassA(&windowClass);
    }

    // Null when the window is of another class.
    template <typename Control>
    static Control* Of(HWND window) {
        return dynamic_cast<Control*>(Find(window).get());
    }

protected:
    virtual void Paint(HDC dc, RECT client) = 0;
    // Gets every message but WM_PAINT. Unless it is overridden, it watches the mouse for clicks.
    virtual void Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The left button went down on the window, and came up on it.
    virtual void Clicked() {}

    void Repaint() const { InvalidateRect(window, nullptr, TRUE); }
    RECT ClientRect() const;
    // Sends the dialog a message with this control's ID.
    void Notify(UINT message, LPARAM lParam) const;

    HWND window;

private:
    template <typename Control>
    static LRESULT WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_CREATE) Attach(std::make_shared<Control>(window));
        Dispatch(window, message, wParam, lParam);
        return 0;
    }

    static void Attach(std::shared_ptr<ControlWindow> control);
    static std::shared_ptr<ControlWindow> Find(HWND window);
    static void Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// A control that plug-ins reach through an interface.
template <typename Interface>
class CustomControl : public ControlWindow, public Interface {
public:
    using ControlWindow::ControlWindow;

    HWND GetHwnd() override { return window; }
    void Enable(BOOL on) override { EnableWindow(window, on); }
    BOOL IsEnabled() override { return IsWindowEnabled(window); }

protected:
    using ControlWindow::Notify;
    void Notify(UINT message) { Notify(message, reinterpret_cast<LPARAM>(static_cast<Interface*>(this))); }
};

// Count the interfaces that are out. Both pass over null.
void CountAcquired(const ICustomControl* control);
void CountReleased(const ICustomControl* control);

// What a Get function answers.
template <typename Interface>
Interface* Acquire(HWND window) {
    auto* control = ControlWindow::Of<Interface>(window);
    CountAcquired(control);
    return control;
}

// Draws a window's text, greyed while it is disabled. The format is DrawTextA's.
void DrawWindowText(HWND window, HDC dc, RECT area, UINT format);

// Registering a class again does no harm.
void RegisterSpinnerClasses();
void RegisterButtonClass();
void RegisterSwatchClass();

}  // namespace standin
