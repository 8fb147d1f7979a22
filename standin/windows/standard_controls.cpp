// The classes "Static", "Button" and "ComboBox".

#include <algorithm>

#include "windows/gdi.h"
#include "windows/resources.h"
#include "windows/window.h"

namespace windows {
namespace {

// Three window procedures give labels, buttons and combo boxes their behaviour, with their state
// kept in the shared Window record. Input and control messages change that record and have the
// control redrawn; the drawing itself happens on WM_PAINT, through Paint and a routine for the
// control's kind. A button takes the capture on a press, and on release updates its check mark
// before telling the parent. Whatever a procedure does not handle goes to DefWindowProcA.
constexpr DWORD kButtonKindMask = 0xF;
constexpr int kBoxSide = 13;  // Of a check box or a radio button.
constexpr int kLabelGap = 3;
constexpr int kGroupIndent = 7;
constexpr int kComboHeight = 21;

// The kind is a number in the low four bits, not a set of flags, so it must be masked and compared
// whole. A radio button with WS_GROUP has the style 0x20009, which gives 0x9.
DWORD KindOf(const Window& button) { return button.style & kButtonKindMask; }

UINT StateOf(const Window& control) {
    return (control.enabled ? 0 : DFCS_INACTIVE) | (control.checked ? DFCS_CHECKED : 0);
}

// The rectangle is taken by value because DrawTextA wants one that it may write to.
void DrawCaption(HDC dc, const Window& control, RECT rect, UINT format) {
    SetTextColor(dc, GetSysColor(control.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    DrawTextA(dc, control.text.c_str(), -1, &rect, format);
}

// Answers WM_PAINT with a cleared client area, on which `draw` does the rest.
template <class Draw>
LRESULT Paint(HWND window, Draw draw) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    // This covers whatever the erasing in BeginPaint left, so old text never shows through the
    // new.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    draw(dc, client);
    EndPaint(window, &paint);
    return 0;
}

void DrawPushButton(HDC dc, const Window& button, const RECT& client, UINT state) {
    DrawFrameControl(dc, &client, DFC_BUTTON, DFCS_BUTTONPUSH | state);
    DrawCaption(dc, button, client, DT_CENTER | DT_VCENTER);
}

void DrawBoxWithLabel(HDC dc, const Window& button, const RECT& client, UINT state) {
    // The box is centred in the height: in a client area 21 high it runs from 4 to 17, and the
    // label starts at 13 + 3 = 16.
    const int top = (client.bottom - kBoxSide) / 2;
    const RECT box{0, top, kBoxSide, top + kBoxSide};
    DrawFrameControl(dc, &box, DFC_BUTTON, state);
    DrawCaption(dc, button, {box.right + kLabelGap, 0, client.right, client.bottom}, DT_VCENTER);
}

void DrawGroupBox(HDC dc, const Window& group, const RECT& client) {
    RECT caption{kGroupIndent, 0, 0, 0};
    // Only measures. The line height comes back even for an empty text, so the frame starts at the
    // same height with or without a caption.
    DrawTextA(dc, group.text.c_str(), -1, &caption, DT_CALCRECT);
    RECT frame{0, caption.bottom / 2, client.right, client.bottom};
    DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
    // Without a caption the edge stays whole; the fill below would cut a gap into it.
    if (group.text.empty()) return;
    // Widening by two gaps and centring leaves one on each side: a text 40 wide gets 7 to 53 and
    // is drawn from 10 to 50.
    caption.right += 2 * kLabelGap;
    // Must follow DrawEdge, as it wipes out the piece of the edge behind the caption.
    FillRect(dc, &caption, GetSysColorBrush(COLOR_BTNFACE));
    DrawCaption(dc, group, caption, DT_CENTER);
}

void DrawButton(HDC dc, HWND window, const RECT& client) {
    const Window& button = *Find(window);
    // The pushed look follows the capture, so it lasts until release even when the mouse has left
    // the button.
    const UINT state = StateOf(button) | (GetCapture() == window ? DFCS_PUSHED : 0);
    switch (KindOf(button)) {
        case BS_AUTOCHECKBOX:
            return DrawBoxWithLabel(dc, button, client, DFCS_BUTTONCHECK | state);
        case BS_AUTORADIOBUTTON:
            return DrawBoxWithLabel(dc, button, client, DFCS_BUTTONRADIO | state);
        case BS_GROUPBOX:
            return DrawGroupBox(dc, button, client);
        default:
            return DrawPushButton(dc, button, client, state);
    }
}

// A group runs from a control with WS_GROUP up to the next one.
void CheckAloneInGroup(HWND radio) {
    const Window* parent = Find(GetParent(radio));
    // A copy, so that handlers run by the messages below cannot invalidate the iterators by
    // changing the parent's list. A radio button without a parent is a group of its own.
    const std::vector<HWND> siblings = parent ? parent->children : std::vector{radio};
    const auto startsGroup = [](HWND control) { return (Find(control)->style & WS_GROUP) != 0; };
    auto first = std::find(siblings.begin(), siblings.end(), radio);
    // The search starts behind the button, or its own WS_GROUP would end the group at once.
    const auto end = std::find_if(first + 1, siblings.end(), startsGroup);
    while (first != siblings.begin() && !startsGroup(*first)) --first;
    // With A, B, C and D, where A and D have WS_GROUP, a click on B covers A to C and leaves D
    // alone. Other kinds of control within the group are passed over.
    std::for_each(first, end, [&](HWND control) {
        if (KindOf(*Find(control)) == BS_AUTORADIOBUTTON) SendMessageA(control, BM_SETCHECK, control == radio, 0);
    });
}

// A click counts when the button that took the press is still under the mouse.
void ReleaseButton(HWND window, POINT at) {
    // A release without a press on this button is no click. Group boxes stop here too, as they
    // never take the capture.
    if (GetCapture() != window) return;
    // The capture is given up and a redraw requested before the position is tested, so a button
    // left with the mouse also springs back.
    ReleaseCapture();
    InvalidateRect(window, nullptr, TRUE);
    RECT client;
    GetClientRect(window, &client);
    if (!Contains(client, at)) return;

    Window& button = *Find(window);
    if (KindOf(button) == BS_AUTOCHECKBOX) button.checked = !button.checked;
    // A radio button is set and never toggled, so clicking a checked one leaves it checked.
    if (KindOf(button) == BS_AUTORADIOBUTTON) CheckAloneInGroup(window);
    // Comes last, so the parent finds the new check state when it asks, and nothing here touches
    // the button after the parent's handler has run.
    NotifyParent(window, BN_CLICKED);
}

void DrawComboBox(HDC dc, const Window& combo, RECT rect) {
    // BF_ADJUST shrinks the rectangle to the inside of the edge, and all that follows is laid out
    // in what remains.
    DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    // A disabled box keeps the button-face colour that Paint filled in.
    if (combo.enabled) FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
    const RECT arrow{rect.right - ScrollBar::kWidth, rect.top, rect.right, rect.bottom};
    DrawFrameControl(dc, &arrow, DFC_SCROLL, DFCS_SCROLLDOWN | StateOf(combo));
    DrawCaption(dc, combo, {rect.left + kLabelGap, rect.top, arrow.left, rect.bottom}, DT_VCENTER);
}

// The box shows the chosen item as its text. An index that names no item chooses none.
LRESULT Choose(HWND window, WPARAM index) {
    Window& combo = *Find(window);
    // The index is unsigned, so a -1 arrives as a huge number and fails this test like any other
    // index past the end.
    const bool exists = index < combo.items.size();
    combo.chosenItem = static_cast<int>(exists ? index : CB_ERR);
    SetWindowTextA(window, exists ? combo.items[index].c_str() : "");
    return combo.chosenItem;
}

LRESULT InsertItem(Window& combo, WPARAM wParam, const char* text) {
    // The -1 that means append is the largest WPARAM, so the minimum turns it into the end of the
    // list.
    const auto index = static_cast<int>(std::min<WPARAM>(wParam, combo.items.size()));
    combo.items.insert(combo.items.begin() + index, text);
    // Keeps the same item chosen: with item 2 chosen, an insertion at 1 makes it 3. With none
    // chosen the value is -1, below every index, and stays.
    if (combo.chosenItem >= index) ++combo.chosenItem;
    return index;
}

}  // namespace

void NotifyParent(HWND control, int code) {
    // Each half of wParam holds 16 bits, so a control with the ID -1 reports itself as 65535. The
    // handle in lParam tells such controls apart.
    SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

LRESULT StaticProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
    return Paint(window, [&](HDC dc, const RECT& client) { DrawCaption(dc, *Find(window), client, DT_LEFT); });
}

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& button = *Find(window);
    switch (message) {
        case WM_PAINT:
            return Paint(window, [&](HDC dc, const RECT& client) { DrawButton(dc, window, client); });
        case WM_LBUTTONDOWN:
            if (KindOf(button) != BS_GROUPBOX) SetCapture(window);
            button.invalid = true;
            return 0;
        case WM_LBUTTONUP:
            // The coordinates are read as signed, so a release left of or above the button is
            // negative and falls outside the client area.
            ReleaseButton(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            return 0;
        case BM_GETCHECK:
            return button.checked;
        case BM_SETCHECK:
            // Only stores the mark and does not notify the parent, so setting checks from code is
            // not mistaken for a click.
            button.checked = wParam != 0;
            button.invalid = true;
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

LRESULT ComboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Window& combo = *Find(window);
    switch (message) {
        // A given height of 100 is cut to 21, while one of 15 is kept.
        case WM_CREATE:
            // The height that it is given includes the open list.
            MoveWindow(window, combo.origin.x, combo.origin.y, combo.width, std::min(combo.height, kComboHeight), TRUE);
            return 0;
        case WM_PAINT:
            return Paint(window, [&](HDC dc, const RECT& client) { DrawComboBox(dc, combo, client); });
        case CB_GETCURSEL:
            return combo.chosenItem;
        case CB_SETCURSEL:
            return Choose(window, wParam);
        case CB_INSERTSTRING:
            return InsertItem(combo, wParam, reinterpret_cast<const char*>(lParam));
        case CB_RESETCONTENT:
            combo.items.clear();
            // The list is empty by now, so index 0 names no item: this resets the choice to CB_ERR
            // and clears the text.
            return Choose(window, 0);
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

}  // namespace windows
