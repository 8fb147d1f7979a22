// Sent and posted messages, the painting cycle, and the state of mouse and keyboard.

#include <algorithm>
#include <deque>
#include <set>

#include "windows/gdi.h"
#include "windows/window.h"

using windows::Find;
using windows::Window;

namespace {

// Messages reach a window procedure by two routes: a sent one is handled inside the call, while a
// posted one waits in a shared queue until DeliverPostedMessage passes it on through the same
// sending path. The window is looked up again at delivery, so a message for a window that has gone
// by then is dropped. Painting clears the invalid flag, obtains a device and lets the window erase
// itself by message. Capture and the set of held keys are shared state without a lock, so they
// must stay on the user-interface thread.
constexpr short kKeyDown = -0x8000;

struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::deque<PostedMessage> queue;
std::set<int> keysDown;
HWND capture = nullptr;

bool EraseBackground(HWND window, HDC dc) {
    // GetClientRect is tested first because it fails for a missing window, and so keeps the null
    // `found` from being read. A window without a brush answers false.
    const Window* found = Find(window);
    RECT client;
    return GetClientRect(window, &client) && found->background && FillRect(dc, &client, found->background);
}

}  // namespace

namespace windows {

bool DeliverPostedMessage() {
    if (queue.empty()) return false;
    // The message is copied and removed before it is sent, so a handler that calls back into this
    // function gets the next message and not the same one again.
    const PostedMessage posted = queue.front();
    queue.pop_front();
    SendMessageA(posted.window, posted.message, posted.wParam, posted.lParam);
    return true;
}

void SetKeyDown(int key, bool down) {
    if (down) {
        // A set makes repeated presses harmless: one release clears the key however often it was
        // reported down.
        keysDown.insert(key);
    } else {
        keysDown.erase(key);
    }
}

}  // namespace windows

LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const Window* found = Find(window);
    return found ? found->procedure(window, message, wParam, lParam) : 0;
}

BOOL SendNotifyMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Find(window)) return FALSE;
    SendMessageA(window, message, wParam, lParam);
    // TRUE says that the window existed when called; the procedure's own answer is discarded.
    return TRUE;
}

BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Find(window)) return FALSE;
    queue.push_back({window, message, wParam, lParam});
    return TRUE;
}

LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message == WM_ERASEBKGND) return EraseBackground(window, reinterpret_cast<HDC>(wParam));
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
    }
    return 0;
}

BOOL InvalidateRect(HWND window, const RECT* /*rect*/, BOOL /*erase*/) {
    Window* found = Find(window);
    if (found) found->invalid = true;
    return found != nullptr;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* paint) {
    // The flag is cleared before erasing, so an InvalidateRect made while painting survives and
    // asks for another round.
    if (Window* found = Find(window)) found->invalid = false;
    paint->hdc = GetDC(window);
    // Sending this through the window's own procedure lets it erase in its own way, or fall back
    // on DefWindowProcA.
    SendMessageA(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0);
    return paint->hdc;
}

BOOL EndPaint(HWND window, const PAINTSTRUCT* paint) { return ReleaseDC(window, paint->hdc); }

// The stored handle may outlive its window, so it is looked up before it is given out.
HWND GetCapture() { return Find(capture) ? capture : nullptr; }

HWND SetCapture(HWND window) {
    HWND previous = GetCapture();
    capture = window;
    return previous;
}

BOOL ReleaseCapture() {
    capture = nullptr;
    return TRUE;
}

short GetKeyState(int key) {
    // A held key reads -32768 and a free one 0, so the minimum is negative if either side is down.
    // Only the left and right codes count here: recording VK_SHIFT itself would not show.
    if (key == VK_SHIFT) return std::min(GetKeyState(VK_LSHIFT), GetKeyState(VK_RSHIFT));
    if (key == VK_CONTROL) return std::min(GetKeyState(VK_LCONTROL), GetKeyState(VK_RCONTROL));
    return keysDown.contains(key) ? kKeyDown : short{0};
}

// Input is handled as it happens, so the state that messages have seen never lags behind the keyboard.
short GetAsyncKeyState(int key) { return GetKeyState(key); }
