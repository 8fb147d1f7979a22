// Private to the stand-in: what an HWND stands for, and what the files of the window layer need of each other.
//
// The layer's state is in objects at namespace scope. Everything else links to this library, so they are constructed
// before, and destroyed after, any static object that could use them.
#pragma once

#include <string>
#include <vector>

#include "windows/driver/image.h"
#include "windows/user.h"

namespace windows {

struct ScrollBar {
    static constexpr int kWidth = 16;

    bool shown = false;
    int minimum = 0;
    int maximum = 0;
    int position = 0;
};

struct Window {
    WNDPROC procedure = nullptr;
    HBRUSH background = nullptr;
    HWND parent = nullptr;
    std::vector<HWND> children;  // A later one covers an earlier one.
    int id = 0;
    DWORD style = 0;
    std::string text;
    POINT origin;   // In the parent's client area.
    int width = 0;  // Of the client area, and to its right the scroll bar.
    int height = 0;
    standin::Image pixels;  // Read through PixelsOf.
    ScrollBar scrollBar;
    LONG_PTR userData = 0;
    bool enabled = true;
    bool invalid = true;
    bool dying = false;

    // What the standard classes keep, which leaves GWL_USERDATA to whoever uses them.
    DLGPROC dialogProcedure = nullptr;
    bool checked = false;
    std::vector<std::string> items;
    int chosenItem = CB_ERR;
};

// Null for a null or destroyed window: no handle is used twice. Any message that is sent may destroy the window.
Window* Find(HWND handle);
HWND FirstInvalidWindow();
// Made when first needed, because a window may be resized many times before it is painted.
standin::Image& PixelsOf(Window& window);

// Null when no such class is registered. Where several modules have the name, that of `instance` is taken.
const WNDCLASSA* FindClass(const char* name, HINSTANCE instance);
HWND CreateOfClass(const WNDCLASSA& windowClass, const char* text, DWORD style, const RECT& place, HWND parent, int id);

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Sends the control's parent WM_COMMAND with a notification code.
void NotifyParent(HWND control, int code);

// Delivers the oldest posted message. False when there is none.
bool DeliverPostedMessage();
void SetKeyDown(int key, bool down);

void PaintScrollBar(HWND window);
// Takes a mouse message that is meant for the scroll bar and turns it into WM_VSCROLL. False for any other.
bool HandleScrollBarMouse(HWND window, UINT message, POINT at);

constexpr bool Contains(const RECT& rect, POINT point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

}  // namespace windows
