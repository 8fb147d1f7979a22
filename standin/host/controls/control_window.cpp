/*
 * Maps window handles to control objects and carries each window message to the object behind its
 * window. Attach adds an entry when a window is created. Dispatch looks the entry up, sends
 * WM_PAINT to Paint and other messages to Handle, and removes the entry on WM_DESTROY. The default
 * Handle turns a press and release of the mouse into Clicked, and Notify reports to the parent. A
 * separate count follows the interfaces that are given out and taken back.
 */
#include "host/controls/control_window.h"

#include <cassert>
#include <unordered_map>

#include "host/driver/controls.h"
#include "windows/driver/desktop.h"

namespace standin {
namespace {

std::unordered_map<HWND, std::shared_ptr<ControlWindow>> controls;
int liveInterfaces = 0;

}  // namespace

void ControlWindow::Handle(UINT message, WPARAM /*wParam*/, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) {
        // The capture brings the button's release here even when the cursor has left the window.
        SetCapture(window);
    } else if (message == WM_LBUTTONUP && GetCapture() == window) {
        ReleaseCapture();
        const RECT client = ClientRect();
        // The coordinates are signed: left of or above the window they are negative, and the
        // release is then no click.
        const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        if (at.x >= 0 && at.x < client.right && at.y >= 0 && at.y < client.bottom) Clicked();
    }
}

RECT ControlWindow::ClientRect() const {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

void ControlWindow::Notify(UINT message, LPARAM lParam) const {
    // The high word is 0, which for WM_COMMAND from a button means BN_CLICKED.
    SendMessageA(GetParent(window), message, MAKEWPARAM(GetDlgCtrlID(window), 0), lParam);
}

void ControlWindow::Attach(std::shared_ptr<ControlWindow> control) {
    // Read before the move, which leaves control empty.
    HWND window = control->window;
    controls[window] = std::move(control);
}

std::shared_ptr<ControlWindow> ControlWindow::Find(HWND window) {
    const auto entry = controls.find(window);
    return entry != controls.end() ? entry->second : nullptr;
}

void ControlWindow::Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Shared, because the dialog may close while it handles the control's notification.
    const std::shared_ptr<ControlWindow> control = Find(window);
    if (!control) return;

    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        control->Paint(BeginPaint(window, &paint), control->ClientRect());
        EndPaint(window, &paint);
    } else {
        control->Handle(message, wParam, lParam);
    }
    // Erased last, so that the control still handles its own WM_DESTROY.
    if (message == WM_DESTROY) controls.erase(window);
}

void CountAcquired(const ICustomControl* control) {
    if (control) ++liveInterfaces;
}

void CountReleased(const ICustomControl* control) {
    if (control) --liveInterfaces;
    assert(liveInterfaces >= 0);
}

int LiveControlInterfaces() { return liveInterfaces; }

void DrawWindowText(HWND window, HDC dc, RECT area, UINT format) {
    SetTextColor(dc, GetSysColor(IsWindowEnabled(window) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextA(dc, WindowText(window).c_str(), -1, &area, format);
}

}  // namespace standin
