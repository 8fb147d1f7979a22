// A window's vertical scroll bar: an arrow at each end, and a square thumb that travels between them.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "windows/device.h"
#include "windows/window.h"

using windows::Find;
using windows::ScrollBar;
using windows::Window;

namespace {

// A strip at the window's right edge is painted as a scroll bar, and mouse input on it becomes
// WM_VSCROLL messages to the window. Presses and drags never change the stored position
// themselves; the window has to answer with SetScrollPos, or the thumb stays where it was.
// Painting and hit testing share ThumbTop, so what is drawn and what is hit agree. The scale
// divides by the range, so CanScroll must hold before the thumb's place is worked out.
constexpr int kSide = ScrollBar::kWidth;
constexpr COLORREF kTrackColor = RGB(244, 244, 244);

// The thumb that the mouse holds, and how far below its top.
HWND draggedWindow = nullptr;
int gripOffset = 0;

RECT BarRect(const Window& window) { return {window.width - kSide, 0, window.width, window.height}; }

bool CanScroll(const Window& window) { return window.enabled && window.scrollBar.maximum > window.scrollBar.minimum; }

float PixelsPerStep(const Window& window) {
    // The arrows and the thumb itself take three squares off the height. With 100 pixels left and
    // a range of 0 to 50, a step is 2 pixels. The floor of 1 keeps the scale positive in a very
    // short window, since PositionOfThumb divides by it.
    const int travel = std::max(window.height - 3 * kSide, 1);
    return static_cast<float>(travel) / static_cast<float>(window.scrollBar.maximum - window.scrollBar.minimum);
}

int ThumbTop(const Window& window) {
    const ScrollBar& bar = window.scrollBar;
    // At the minimum the thumb touches the upper arrow; at the maximum, given room to travel, it
    // touches the lower one.
    return kSide + static_cast<int>(std::lround((bar.position - bar.minimum) * PixelsPerStep(window)));
}

int PositionOfThumb(const Window& window, int top) {
    const ScrollBar& bar = window.scrollBar;
    // The inverse of ThumbTop, rounded to the nearest step: at 2 pixels a step, a top 31 pixels
    // below the arrow is 15.5 steps and gives 16. The clamp handles a thumb pulled beyond either
    // end.
    const auto steps = static_cast<int>(std::lround((top - kSide) / PixelsPerStep(window)));
    return std::clamp(bar.minimum + steps, bar.minimum, bar.maximum);
}

// What a press at this height asks for.
int ScrollCodeAt(const Window& window, int y) {
    // The arrows are tested before the thumb, so they win where a short window makes them overlap.
    if (y < kSide) return SB_LINEUP;
    if (y >= window.height - kSide) return SB_LINEDOWN;
    if (y < ThumbTop(window)) return SB_PAGEUP;
    return y >= ThumbTop(window) + kSide ? SB_PAGEDOWN : SB_THUMBTRACK;
}

void Press(HWND handle, const Window& window, int y) {
    const int code = ScrollCodeAt(window, y);
    if (code == SB_THUMBTRACK) {
        draggedWindow = handle;
        // Keeping the distance from the thumb's top stops it from jumping under the mouse: gripped
        // 6 pixels down, a later y of 50 means a top of 44.
        gripOffset = y - ThumbTop(window);
    } else {
        SendMessageA(handle, WM_VSCROLL, MAKEWPARAM(code, 0), 0);
    }
}

void DragThumb(HWND handle, const Window& window, UINT message, int y) {
    const bool released = message == WM_LBUTTONUP;
    // The drag ends before anything can return or call out, so a bar that can no longer scroll
    // still lets go, and the handlers below see no drag in progress.
    if (released) draggedWindow = nullptr;
    // The window may have been disabled, or its range emptied, since the press; an empty range
    // would make the scale divide by zero.
    if (!CanScroll(window)) return;
    const int position = PositionOfThumb(window, y - gripOffset);
    SendMessageA(handle, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, position), 0);
    // The final position is computed once, so both messages carry the same value even if the first
    // handler changes the range.
    if (released) SendMessageA(handle, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, position), 0);
}

ScrollBar* BarOf(HWND window, [[maybe_unused]] int bar, BOOL redraw) {
    assert(bar == SB_VERT);
    // This only marks the window, so asking before the caller changes the bar is fine: the later
    // painting reads the new values.
    if (redraw) InvalidateRect(window, nullptr, TRUE);
    Window* found = Find(window);
    return found ? &found->scrollBar : nullptr;
}

}  // namespace

namespace windows {

void PaintScrollBar(HWND window) {
    const Window* found = Find(window);
    if (!found || !found->scrollBar.shown) return;
    const RECT bar = BarRect(*found);
    DeviceHandle dc{.window = window, .clip = bar, .brushColor = kTrackColor};
    const auto drawSquare = [&](int top, UINT type, UINT state) {
        const RECT square{bar.left, top, bar.right, top + kSide};
        DrawFrameControl(&dc, &square, type, CanScroll(*found) ? state : state | DFCS_INACTIVE);
    };
    // DC_BRUSH paints in the device's own brush colour, set to kTrackColor above.
    FillRect(&dc, &bar, GetStockObject(DC_BRUSH));
    drawSquare(bar.top, DFC_SCROLL, DFCS_SCROLLUP);
    drawSquare(bar.bottom - kSide, DFC_SCROLL, DFCS_SCROLLDOWN);
    if (CanScroll(*found)) drawSquare(ThumbTop(*found), DFC_BUTTON, DFCS_BUTTONPUSH);
}

bool HandleScrollBarMouse(HWND window, UINT message, POINT at) {
    // The window must exist, since the lookup is not checked.
    const Window& found = *Find(window);
    // A drag is tested before the bar's bounds, so it goes on when the mouse strays off the strip.
    // Every message other than WM_LBUTTONUP counts as a move.
    if (window == draggedWindow) {
        DragThumb(window, found, message, at.y);
        return true;
    }
    if (!found.scrollBar.shown || !Contains(BarRect(found), at)) return false;
    if (message == WM_LBUTTONDOWN && CanScroll(found)) Press(window, found, at.y);
    // Input over a visible bar is claimed even when nothing can scroll.
    return true;
}

}  // namespace windows

BOOL ShowScrollBar(HWND window, int bar, BOOL show) {
    ScrollBar* found = BarOf(window, bar, TRUE);
    if (found) found->shown = show;
    return found != nullptr;
}

BOOL SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw) {
    ScrollBar* found = BarOf(window, bar, redraw);
    // Reversed limits must be refused first, because std::clamp is undefined for them. Otherwise
    // the old position is pulled into the new range: 80 becomes 50 when the range shrinks to 0 to
    // 50.
    if (!found || maximum < minimum) return FALSE;
    *found = {found->shown, minimum, maximum, std::clamp(found->position, minimum, maximum)};
    return TRUE;
}

int SetScrollPos(HWND window, int bar, int position, BOOL redraw) {
    ScrollBar* found = BarOf(window, bar, redraw);
    // Answers the position from before the call, and sends no WM_VSCROLL, so a handler of that
    // message can call it without starting a loop.
    return found ? std::exchange(found->position, std::clamp(position, found->minimum, found->maximum)) : 0;
}

int GetScrollPos(HWND window, int bar) {
    const ScrollBar* found = BarOf(window, bar, FALSE);
    return found ? found->position : 0;
}
