// Window classes and the window tree.

#include "windows/window.h"

#include <algorithm>
#include <cassert>
#include <map>
#include <utility>

#include "windows/driver/desktop.h"
#include "windows/gdi.h"
#include "windows/instance.h"

using windows::Find;
using windows::Window;

struct CursorHandle {};

namespace {

// Several modules may register the same name, hence a multimap. These three have a null hInstance,
// so UnregisterClasses with a real instance leaves them in place.
std::multimap<std::string, WNDCLASSA> classes = {
    {"Button", {.lpfnWndProc = windows::ButtonProc}},
    {"ComboBox", {.lpfnWndProc = windows::ComboBoxProc}},
    {"Static", {.lpfnWndProc = windows::StaticProc}},
};

// A map keeps its elements where they are, so a pointer to a Window stays valid while others come
// and go, until its own entry is erased.
std::map<HWND, Window> liveWindows;
// Incremented before use, so the first handle is 1 and 0 stays the null handle.
std::uintptr_t lastHandle = 0;

// Sides in the wrong order give a size of 0: left 10 and right 5 make width 0. A move without a
// change of size returns early and keeps the pixels.
void Place(Window& window, const RECT& place) {
    window.origin = {place.left, place.top};
    const int width = std::max(place.right - place.left, 0);
    const int height = std::max(place.bottom - place.top, 0);
    if (width == window.width && height == window.height) return;
    window.width = width;
    window.height = height;
    window.pixels = {};
    window.invalid = true;
}

}  // namespace

namespace windows {

standin::Image& PixelsOf(Window& window) {
    if (window.pixels.Width() == 0) {
        window.pixels = standin::Image(window.width, window.height, GetSysColor(COLOR_BTNFACE));
    }
    return window.pixels;
}

Window* Find(HWND handle) {
    const auto entry = liveWindows.find(handle);
    return entry == liveWindows.end() ? nullptr : &entry->second;
}

// Goes by handle. Handles rise with each creation and a parent must exist first, so a parent comes
// before its children.
HWND FirstInvalidWindow() {
    for (const auto& [handle, window] : liveWindows) {
        if (window.invalid) return handle;
    }
    return nullptr;
}

const WNDCLASSA* FindClass(const char* name, HINSTANCE instance) {
    const WNDCLASSA* found = nullptr;
    // Equal names come in order of registration. The first is the fallback and an entry of
    // `instance` replaces it, so a module without a Button of its own gets the standard one.
    for (auto [entry, end] = classes.equal_range(name); entry != end; ++entry) {
        if (!found || entry->second.hInstance == instance) found = &entry->second;
    }
    return found;
}

HWND CreateOfClass(const WNDCLASSA& windowClass, const char* text, DWORD style, const RECT& place, HWND parent,
                   int id) {
    if (parent && !Find(parent)) return nullptr;
    const auto handle = reinterpret_cast<HWND>(++lastHandle);
    Window& window = liveWindows[handle];
    window.procedure = windowClass.lpfnWndProc;
    window.background = windowClass.hbrBackground;
    window.parent = parent;
    window.id = id;
    window.style = style;
    window.text = text ? text : "";
    Place(window, place);
    if (parent) Find(parent)->children.push_back(handle);
    // Sent when the window is complete and linked to its parent, because the handler may look it
    // up. It may also destroy it, so `window` is not touched afterwards.
    SendMessageA(handle, WM_CREATE, 0, 0);
    return handle;
}

void UnregisterClasses(HINSTANCE instance) {
    std::erase_if(classes, [&](const auto& entry) { return entry.second.hInstance == instance; });
}

}  // namespace windows

int standin::LiveWindows() { return static_cast<int>(liveWindows.size()); }

HCURSOR LoadCursorA(HINSTANCE /*instance*/, int id) {
    static CursorHandle arrow;
    return id == IDC_ARROW ? &arrow : nullptr;
}

BOOL RegisterClassA(const WNDCLASSA* windowClass) {
    // FindClass prefers the same instance, so this one lookup finds a duplicate if there is one.
    // Another module's class of that name is no obstacle.
    const WNDCLASSA* namesake = windows::FindClass(windowClass->lpszClassName, windowClass->hInstance);
    if (namesake && namesake->hInstance == windowClass->hInstance) return FALSE;
    classes.emplace(windowClass->lpszClassName, *windowClass);
    return TRUE;
}

BOOL RegisterClassExA(const WNDCLASSEXA* windowClass) { return RegisterClassA(windowClass); }

HWND CreateWindowA(const char* className, const char* text, DWORD style, int x, int y, int width, int height,
                   HWND parent, int id) {
    const WNDCLASSA* windowClass = windows::FindClass(className, nullptr);
    if (!windowClass) return nullptr;
    return windows::CreateOfClass(*windowClass, text, style, {x, y, x + width, y + height}, parent, id);
}

BOOL DestroyWindow(HWND window) {
    Window* found = Find(window);
    // Set before any message is sent, so a handler that destroys its own window again gets FALSE,
    // and `found` stays valid through the calls below.
    if (!found || std::exchange(found->dying, true)) return FALSE;
    SendMessageA(window, WM_DESTROY, 0, 0);
    // A copy, because each child erases itself from the list during the loop.
    for (HWND child : std::vector(found->children)) DestroyWindow(child);
    // A handler may have destroyed the parent meanwhile. That call skips this dying child and
    // erases the parent first, so the parent is looked up again.
    if (Window* parent = Find(found->parent)) std::erase(parent->children, window);
    liveWindows.erase(window);
    return TRUE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    Window* found = Find(window);
    if (!found) return FALSE;
    Place(*found, {x, y, x + width, y + height});
    if (repaint) found->invalid = true;
    return TRUE;
}

HWND GetParent(HWND window) {
    const Window* found = Find(window);
    return found ? found->parent : nullptr;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    const Window* found = Find(window);
    if (!found) return FALSE;
    // The bar takes its 16 pixels from the right: a width of 100 leaves 84, and a width of 10
    // leaves 0.
    const int barWidth = found->scrollBar.shown ? windows::ScrollBar::kWidth : 0;
    *rect = {0, 0, std::max(found->width - barWidth, 0), found->height};
    return TRUE;
}

BOOL SetWindowTextA(HWND window, const char* text) {
    Window* found = Find(window);
    if (!found) return FALSE;
    found->text = text ? text : "";
    found->invalid = true;
    return TRUE;
}

BOOL EnableWindow(HWND window, BOOL enable) {
    Window* found = Find(window);
    if (!found) return FALSE;
    found->invalid = true;
    // True when the window was disabled before, as in Windows.
    return !std::exchange(found->enabled, enable != FALSE);
}

BOOL IsWindowEnabled(HWND window) {
    const Window* found = Find(window);
    return found && found->enabled;
}

LONG_PTR GetWindowLongA(HWND window, [[maybe_unused]] int index) {
    assert(index == GWL_USERDATA);
    const Window* found = Find(window);
    return found ? found->userData : 0;
}

LONG_PTR SetWindowLongA(HWND window, [[maybe_unused]] int index, LONG_PTR value) {
    assert(index == GWL_USERDATA);
    Window* found = Find(window);
    return found ? std::exchange(found->userData, value) : 0;
}
