// A list's window: its messages and its painting.

#include <algorithm>

#include "common/module.h"
#include "host/interface.h"
#include "host/node.h"
#include "terrain/ui/node_list.h"
#include "windows/gdi.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBackground = RGB(220, 220, 220);
constexpr COLORREF kShadow = RGB(160, 160, 160);
constexpr COLORREF kSelection = RGB(130, 150, 220);
constexpr COLORREF kAnchorOutline = RGB(0, 50, 200);

constexpr int kRowRight = 130;
constexpr int kTextLeft = 11;
constexpr int kClickMargin = 2;  // From the top of the window to where the mouse meets the first row.
// A wheel notch is 120, so it moves 120 / 48 = 2 rows. The division drops the remainder, so a
// delta below 48 leaves the list where it is.
constexpr int kWheelDeltaPerRow = 48;
constexpr int kRowsPerPage = 8;
constexpr std::size_t kLongestName = 200;  // In bytes, and far more than fits.

// GetAsyncKeyState also reports a press that has ended since it was last asked, so the first answers are dropped.
bool IsEitherHeld(int leftKey, int rightKey) {
    GetAsyncKeyState(leftKey);
    GetAsyncKeyState(rightKey);
    return GetAsyncKeyState(leftKey) != 0 || GetAsyncKeyState(rightKey) != 0;
}

// Cut between two characters, which in UTF-8 may be several bytes each.
std::string Shortened(std::string_view name) {
    // name[length] is the first byte to go. While it continues a character, the cut moves back: if
    // a three-byte character starts at byte 199, the cut goes from 200 to 199 and drops it whole.
    // A name of at most 200 bytes skips the loop.
    std::size_t length = std::min(name.size(), kLongestName);
    while (length > 0 && length < name.size() && (name[length] & 0xC0) == 0x80) --length;
    return std::string(name.substr(0, length));
}

// The colours take effect only while DC_PEN and DC_BRUSH are selected, which Paint sees to.
void DrawBox(HDC dc, const RECT& box, int top, COLORREF outline, COLORREF fill) {
    SetDCPenColor(dc, outline);
    SetDCBrushColor(dc, fill);
    Rectangle(dc, box.left, top + box.top, box.right, top + box.bottom);
}

void DrawSunkenBackground(HDC dc, const RECT& client) {
    DrawBox(dc, client, 0, kWhite, kBackground);
    SetDCPenColor(dc, kShadow);
    // LineTo leaves out its end point. Starting at bottom - 2 keeps the lowest row of pixels
    // white, and the second line fills the corner that the first one omits.
    MoveToEx(dc, 0, client.bottom - 2, nullptr);
    LineTo(dc, 0, 0);
    LineTo(dc, client.right, 0);
}

}  // namespace

void NodeListBoxView::RegisterWindowClass(const char* name) {
    const WNDCLASSA windowClass{.lpfnWndProc = WindowProc, .hInstance = hInstance, .lpszClassName = name};
    RegisterClassA(&windowClass);
}

LRESULT NodeListBoxView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until a list has been stored there, so messages sent while the window is being created
    // take the default path.
    auto* list = reinterpret_cast<NodeListBoxView*>(GetWindowLongA(window, GWL_USERDATA));
    return list ? list->WndProc(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

LRESULT NodeListBoxView::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_PAINT: {
            PAINTSTRUCT paint;
            Paint(BeginPaint(window, &paint));
            EndPaint(window, &paint);
            return 0;
        }
        case WM_LBUTTONDOWN:
            // With rows 20 high, row 3 the first in view and y = 45, this gives (45 - 2) / 20 + 3
            // = 5. It counts displayed rows, not entries, and may lie past the last one.
            ClickRow((GET_Y_LPARAM(lParam) - kClickMargin) / style.rowHeight + FirstRowInView(),
                     IsEitherHeld(VK_LSHIFT, VK_RSHIFT), IsEitherHeld(VK_LCONTROL, VK_RCONTROL));
            Repaint();
            return 0;
        case WM_MOUSEWHEEL:
            ScrollTo(FirstRowInView() - GET_WHEEL_DELTA_WPARAM(wParam) / kWheelDeltaPerRow);
            return 0;
        case WM_VSCROLL:
            Scroll(LOWORD(wParam), HIWORD(wParam));
            return 0;
        default:
            return DefWindowProcA(window, message, wParam, lParam);
    }
}

void NodeListBoxView::Scroll(int code, int thumbPosition) const {
    switch (code) {
        case SB_LINEUP:
            return ScrollTo(FirstRowInView() - 1);
        case SB_LINEDOWN:
            return ScrollTo(FirstRowInView() + 1);
        case SB_PAGEUP:
            return ScrollTo(FirstRowInView() - kRowsPerPage);
        case SB_PAGEDOWN:
            return ScrollTo(FirstRowInView() + kRowsPerPage);
        case SB_THUMBTRACK:
            return ScrollTo(thumbPosition);
        default:
            return;
    }
}

// The scroll bar keeps the position within its range.
void NodeListBoxView::ScrollTo(int row) const {
    SetScrollPos(window, SB_VERT, row, TRUE);
    Repaint();
}

void NodeListBoxView::Paint(HDC dc) const {
    // SelectObject answers the object it replaces, which the last line puts back before EndPaint
    // takes the DC.
    const HGDIOBJ replaced[] = {SelectObject(dc, GetStockObject(DC_PEN)), SelectObject(dc, GetStockObject(DC_BRUSH)),
                                SelectObject(dc, GetCOREInterface()->GetAppHFont())};
    RECT client;
    GetClientRect(window, &client);
    DrawSunkenBackground(dc, client);

    const std::vector<int> rows = Rows();
    const int first = FirstRowInView();
    for (int line = 0; line < style.rowsPainted && first + line < std::ssize(rows); ++line) {
        PaintRow(dc, line * style.rowHeight, rows[first + line]);
    }
    for (HGDIOBJ object : replaced) SelectObject(dc, object);
}

void NodeListBoxView::PaintRow(HDC dc, int top, int entry) const {
    const auto [slot, selected] = entries[entry];
    // Not tested for null, because Paint passes only entries from Rows, which lists those that
    // have a node.
    INode* node = NodeIn(slot);
    const COLORREF fill = selected ? kSelection : kBackground;
    // Rectangle excludes the bottom edge, so rows meet without overlapping: at a height of 16 the
    // first covers pixels 1 to 16 and the second 17 to 32. The anchor is compared with the entry's
    // index, not its row, and kNoAnchor matches none.
    DrawBox(dc, {1, 1, kRowRight, style.rowHeight + 1}, top, entry == anchor ? kAnchorOutline : kBackground, fill);
    DrawBox(dc, style.swatch, top, kBlack, node->GetWireColor());

    SetTextColor(dc, selected ? kWhite : kBlack);
    // Text is drawn on an opaque background by default, so this must match the row's fill.
    SetBkColor(dc, fill);
    DrawRowText(dc, kTextLeft, top, slot, Shortened(node->GetName()));
}
