/*
 * Turns a user's actions into window messages that are sent at once, with the message loop pumped
 * before and after each. Mouse buttons and moves pass through SendMouse, which heeds a capture and
 * scroll bars, while the wheel, typing and list choices pass through Act. The button state is
 * shared, so that a move between a press and a release reports the held button. Screenshots pump
 * first and then lay each window's children over its own pixels.
 */
#include "windows/driver/desktop.h"

#include "windows/window.h"

using windows::Find;
using windows::Window;

namespace standin {
namespace {

// Changed before the message goes out, so a press already reports its button as down and a release
// no longer does.
WPARAM buttonsDown = 0;
bool screenOn = true;

// One disabled window anywhere up the chain of parents makes the window deaf.
bool TakesInput(HWND window) {
    return IsWindowEnabled(window) && (!GetParent(window) || TakesInput(GetParent(window)));
}

// Runs one input between two rounds of the message loop, unless the window is deaf to it by then.
template <class Input>
void Act(HWND window, Input input) {
    // Delivering what was posted may disable the window, so the test has to come after this.
    PumpMessages();
    if (TakesInput(window)) input();
    PumpMessages();
}

WPARAM MouseState() {
    return buttonsDown | (GetKeyState(VK_SHIFT) < 0 ? MK_SHIFT : 0) | (GetKeyState(VK_CONTROL) < 0 ? MK_CONTROL : 0);
}

// Each origin is relative to the parent, so their sum up to the topmost window gives coordinates
// that two windows can share.
POINT ScreenOrigin(HWND window) {
    POINT origin;
    for (const Window* step = Find(window); step; step = Find(step->parent)) {
        origin = {origin.x + step->origin.x, origin.y + step->origin.y};
    }
    return origin;
}

void SendMouse(HWND window, UINT message, POINT at) {
    PumpMessages();
    // The captor gets the message without the test for input, in its own coordinates. With the
    // window at (100, 50), the captor at (20, 10) and the mouse at (5, 5), it is told (85, 45).
    if (HWND captor = GetCapture()) {
        const POINT from = ScreenOrigin(window);
        const POINT to = ScreenOrigin(captor);
        SendMessageA(captor, message, MouseState(), MAKELPARAM(at.x + from.x - to.x, at.y + from.y - to.y));
    } else if (TakesInput(window) && !windows::HandleScrollBarMouse(window, message, at)) {
        SendMessageA(window, message, MouseState(), MAKELPARAM(at.x, at.y));
    }
    PumpMessages();
}

bool PaintInvalidWindow() {
    HWND window = windows::FirstInvalidWindow();
    if (!window) return false;
    // Cleared before painting, so that a window invalidated again by its own WM_PAINT is painted
    // in another round.
    Find(window)->invalid = false;
    SendMessageA(window, WM_PAINT, 0, 0);
    windows::PaintScrollBar(window);
    return true;
}

// Works on a copy, so the window's own pixels stay free of its children. Later children cover
// earlier ones.
Image Compose(Window& window) {
    Image picture = windows::PixelsOf(window);
    for (HWND handle : window.children) {
        Window& child = *Find(handle);
        picture.Paste(Compose(child), child.origin.x, child.origin.y);
    }
    return picture;
}

}  // namespace

// Posted messages go first: a window is painted only when none is waiting, and the queue is looked
// at again after each painting.
void PumpMessages() {
    while (windows::DeliverPostedMessage() || (screenOn && PaintInvalidWindow())) continue;
}

ScreenOff::ScreenOff() { screenOn = false; }

ScreenOff::~ScreenOff() { screenOn = true; }

HeldKey::HeldKey(int key) : key(key) { windows::SetKeyDown(key, true); }
HeldKey::~HeldKey() { windows::SetKeyDown(key, false); }

void MouseDown(HWND window, POINT at) {
    buttonsDown |= MK_LBUTTON;
    SendMouse(window, WM_LBUTTONDOWN, at);
}

void MouseMove(HWND window, POINT to) { SendMouse(window, WM_MOUSEMOVE, to); }

void MouseUp(HWND window, POINT at) {
    buttonsDown &= ~MK_LBUTTON;
    SendMouse(window, WM_LBUTTONUP, at);
}

void Click(HWND window, POINT at) {
    MouseDown(window, at);
    MouseUp(window, at);
}

void Click(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    Click(window, {client.right / 2, client.bottom / 2});
}

void RightClick(HWND window, POINT at) {
    buttonsDown |= MK_RBUTTON;
    SendMouse(window, WM_RBUTTONDOWN, at);
    buttonsDown &= ~MK_RBUTTON;
    SendMouse(window, WM_RBUTTONUP, at);
}

void TurnWheel(HWND window, int notches) {
    const WPARAM wParam = MAKEWPARAM(static_cast<int>(MouseState()), notches * WHEEL_DELTA);
    Act(window, [&] { SendMessageA(window, WM_MOUSEWHEEL, wParam, 0); });
}

void Type(HWND window, std::string_view text) {
    for (const char character : text) {
        // The cast to BYTE keeps characters above 127 positive: 0xE9 is sent as 233, not as a
        // negative number.
        Act(window, [&] { SendMessageA(window, WM_CHAR, static_cast<BYTE>(character), 0); });
    }
}

void ChooseItem(HWND comboBox, int index) {
    Act(comboBox, [&] {
        // CB_SETCURSEL does not tell the parent of the change, so the notification that a user's
        // choice would cause is sent by hand.
        SendMessageA(comboBox, CB_SETCURSEL, index, 0);
        windows::NotifyParent(comboBox, CBN_SELCHANGE);
    });
}

std::string WindowText(HWND window) {
    const Window* found = Find(window);
    return found ? found->text : "";
}

HWND FindByText(HWND root, std::string_view text) {
    const Window* window = Find(root);
    if (!window) return nullptr;
    if (window->text == text) return root;
    for (HWND child : window->children) {
        if (HWND found = FindByText(child, text)) return found;
    }
    return nullptr;
}

Image Screenshot(HWND window) {
    PumpMessages();
    // Looked up after the pumping, which may run code that destroys the window.
    Window* found = Find(window);
    return found ? Compose(*found) : Image();
}

}  // namespace standin
