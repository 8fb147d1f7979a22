// The look of the controls: bevels, arrows, and the boxes of check boxes and radio buttons.

#include <algorithm>
#include <cassert>
#include <numbers>

#include <cairo.h>

#include "windows/device.h"

using standin::CairoContext;
using windows::DrawIn;
using windows::Fill;

namespace {

// Draws the outermost ring of pixels, lit from the top left, and shrinks the rectangle to what is inside it.
void DrawRing(HDC dc, RECT& rect, int topLeftColor, int bottomRightColor) {
    // The order settles the corners: the bottom and right sides come last and take the bottom left
    // and top right pixels.
    Fill(dc, {rect.left, rect.top, rect.right, rect.top + 1}, GetSysColor(topLeftColor));
    Fill(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, GetSysColor(topLeftColor));
    Fill(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, GetSysColor(bottomRightColor));
    Fill(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, GetSysColor(bottomRightColor));
    rect = {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

COLORREF MarkColor(UINT state) { return GetSysColor(state & DFCS_INACTIVE ? COLOR_GRAYTEXT : COLOR_BTNTEXT); }

// A box turns grey while it is pressed as well as when it is inactive.
COLORREF BoxColor(UINT state) {
    return GetSysColor(state & (DFCS_INACTIVE | DFCS_PUSHED) ? COLOR_BTNFACE : COLOR_WINDOW);
}

// A checked push button looks the same as a pressed one.
void DrawFace(HDC dc, RECT rect, UINT state) {
    DrawEdge(dc, &rect, state & (DFCS_PUSHED | DFCS_CHECKED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);
}

void DrawArrow(HDC dc, const RECT& rect, UINT state) {
    // A third of the shorter side, held between 2 and 4 rows: 16 pixels give 5, cut to 4, and 9
    // pixels give 3.
    const int rows = std::clamp(std::min(rect.right - rect.left, rect.bottom - rect.top) / 3, 2, 4);
    // The right side is exclusive, hence the -1. From 0 to 16 the middle column is 7, and four
    // rows begin at 6.
    const int middle = (rect.left + rect.right - 1) / 2;
    const int top = (rect.top + rect.bottom - rows) / 2;
    for (int row = 0; row < rows; ++row) {
        // Each row is 2 * reach + 1 pixels wide, so four rows run 1, 3, 5, 7 for an upward arrow
        // and 7, 5, 3, 1 for a downward one.
        const int reach = state & DFCS_SCROLLDOWN ? rows - 1 - row : row;
        Fill(dc, {middle - reach, top + row, middle + reach + 1, top + row + 1}, MarkColor(state));
    }
}

void DrawCheckBox(HDC dc, RECT rect, UINT state) {
    // Shrinks the local copy of the rectangle, so that the fill and the tick stay inside the
    // bevel.
    DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    Fill(dc, rect, BoxColor(state));
    if (!(state & DFCS_CHECKED)) return;
    const CairoContext context = DrawIn(dc, MarkColor(state));
    cairo_translate(context.get(), rect.left, rect.top);
    // From here the tick is given in fractions of the box. The pen is scaled too: in a box 9
    // pixels wide inside, 0.2 makes a line of 1.8 pixels.
    cairo_scale(context.get(), rect.right - rect.left, rect.bottom - rect.top);
    cairo_set_line_width(context.get(), 0.2);
    cairo_move_to(context.get(), 0.15, 0.5);
    cairo_line_to(context.get(), 0.4, 0.75);
    cairo_line_to(context.get(), 0.85, 0.2);
    cairo_stroke(context.get());
}

void DrawRadioButton(HDC dc, const RECT& rect, UINT state) {
    const auto drawDisc = [&](double radius, COLORREF color) {
        const CairoContext context = DrawIn(dc, color);
        cairo_arc(context.get(), (rect.left + rect.right) / 2.0, (rect.top + rect.bottom) / 2.0, radius, 0,
                  2 * std::numbers::pi);
        cairo_fill(context.get());
    };
    // The circle's edge is what the second disc leaves showing of the first. A width of 13 gives
    // radii of 6 and 5, and 2.4 for the dot. Only the width counts, so the rectangle should be
    // square.
    const double radius = (rect.right - rect.left - 1) / 2.0;
    drawDisc(radius, GetSysColor(state & DFCS_INACTIVE ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW));
    drawDisc(radius - 1, BoxColor(state));
    if (state & DFCS_CHECKED) drawDisc(0.4 * radius, MarkColor(state));
}

}  // namespace

// Only whole rectangles are drawn, not single sides. The outer ring must come before the inner
// one, because each ring shrinks the rectangle that the next one uses.
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags) {
    assert((flags & BF_RECT) == BF_RECT);
    RECT inside = *rect;
    if (edge & BDR_RAISEDOUTER) DrawRing(dc, inside, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    if (edge & BDR_SUNKENOUTER) DrawRing(dc, inside, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    // In EDGE_RAISED the outer ring already carries the highlight, so the inner one takes the face
    // colour. In EDGE_ETCHED the inner ring is lit instead, which makes the line look like a
    // groove.
    if (edge & BDR_RAISEDINNER)
        DrawRing(dc, inside, edge == EDGE_RAISED ? COLOR_BTNFACE : COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    if (edge & BDR_SUNKENINNER) DrawRing(dc, inside, COLOR_3DDKSHADOW, COLOR_BTNFACE);
    if (flags & BF_MIDDLE) Fill(dc, inside, GetSysColor(COLOR_BTNFACE));
    if (flags & BF_ADJUST) *rect = inside;
    return TRUE;
}

// The type is tested first, since an arrow button is told by it alone. A check box comes last
// because DFCS_BUTTONCHECK is zero and cannot be tested as a bit.
BOOL DrawFrameControl(HDC dc, const RECT* rect, UINT type, UINT state) {
    if (type == DFC_SCROLL) {
        DrawFace(dc, *rect, state);
        DrawArrow(dc, *rect, state);
    } else if (state & DFCS_BUTTONPUSH) {
        DrawFace(dc, *rect, state);
    } else if (state & DFCS_BUTTONRADIO) {
        DrawRadioButton(dc, *rect, state);
    } else {
        DrawCheckBox(dc, *rect, state);
    }
    return TRUE;
}
