// Device contexts, the objects that are selected into them, and lines and fills that cover whole pixels.

#include "windows/gdi.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <list>
#include <map>
#include <utility>

#include <cairo.h>

#include "windows/device.h"
#include "windows/driver/desktop.h"
#include "windows/window.h"

using standin::CairoContext;

// One type serves every kind of object. The width matters for pens and the outline for regions,
// while the colour of DC_PEN and DC_BRUSH is looked up in the context instead.
struct GdiHandle {
    enum Kind { kPen, kBrush, kFont, kRegion };

    Kind kind;
    COLORREF color = 0;
    int width = 1;
    std::vector<POINT> outline{};
};

namespace {

std::map<int, GdiHandle> stockObjects = {
    {NULL_BRUSH, {GdiHandle::kBrush}},
    {DEFAULT_GUI_FONT, {GdiHandle::kFont}},
    {DC_BRUSH, {GdiHandle::kBrush}},
    {DC_PEN, {GdiHandle::kPen}},
};

std::map<int, GdiHandle> systemBrushes = {
    {COLOR_WINDOW, {GdiHandle::kBrush, RGB(255, 255, 255)}},
    {COLOR_BTNFACE, {GdiHandle::kBrush, RGB(228, 228, 228)}},
    {COLOR_BTNSHADOW, {GdiHandle::kBrush, RGB(160, 160, 160)}},
    {COLOR_GRAYTEXT, {GdiHandle::kBrush, RGB(144, 144, 144)}},
    {COLOR_BTNTEXT, {GdiHandle::kBrush, RGB(0, 0, 0)}},
    {COLOR_BTNHIGHLIGHT, {GdiHandle::kBrush, RGB(255, 255, 255)}},
    {COLOR_3DDKSHADOW, {GdiHandle::kBrush, RGB(96, 96, 96)}},
};

// A handle is the address of an element. Lists keep their elements in place while others come and
// go, which a vector would not do.
std::list<GdiHandle> createdObjects;
std::list<DeviceHandle> devices;

HGDIOBJ Create(GdiHandle object) { return &createdObjects.emplace_back(std::move(object)); }

// Fonts are not looked for, since only pens, brushes and regions are created here.
bool IsSelected(HGDIOBJ object) {
    return std::any_of(devices.begin(), devices.end(),
                       [&](const DeviceHandle& dc) { return dc.pen == object || dc.brush == object; });
}

// Told by its handle, not its colour: the stored colour of NULL_BRUSH is 0, which would otherwise
// paint black.
bool IsHollow(HBRUSH brush) { return brush == GetStockObject(NULL_BRUSH); }

// Looked up at each drawing, so a new DC pen or brush colour takes effect without selecting the
// object again.
COLORREF ColorOf(HDC dc, HGDIOBJ object) {
    if (object == GetStockObject(DC_PEN)) return dc->penColor;
    return object == GetStockObject(DC_BRUSH) ? dc->brushColor : object->color;
}

// Without antialiasing a pixel is either covered or left alone, so no blended colours appear along
// the edges.
CairoContext DrawWholePixels(HDC dc, HGDIOBJ penOrBrush) {
    CairoContext context = windows::DrawIn(dc, ColorOf(dc, penOrBrush));
    cairo_set_antialias(context.get(), CAIRO_ANTIALIAS_NONE);
    cairo_set_line_width(context.get(), penOrBrush->width);
    return context;
}

}  // namespace

namespace windows {

// Each call makes a fresh context, limited to the clip that was stored when the device context was
// made. Clipping also clears the path, so callers start with an empty one.
CairoContext DrawIn(HDC dc, COLORREF color) {
    Window* window = Find(dc->window);
    CairoContext context = window ? windows::PixelsOf(*window).Draw() : standin::Image().Draw();
    AddRectangle(context.get(), dc->clip);
    cairo_clip(context.get());
    cairo_set_source_rgb(context.get(), GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
    return context;
}

// A rectangle turned inside out counts as empty. With left 5 and right 3 the width becomes 0,
// where Cairo would take -2 and draw to the left.
void AddRectangle(cairo_t* context, const RECT& rect) {
    cairo_rectangle(context, rect.left, rect.top, std::max(rect.right - rect.left, 0),
                    std::max(rect.bottom - rect.top, 0));
}

void Fill(HDC dc, const RECT& rect, COLORREF color) {
    const CairoContext context = DrawIn(dc, color);
    AddRectangle(context.get(), rect);
    cairo_fill(context.get());
}

}  // namespace windows

int standin::LiveGdiObjects() { return static_cast<int>(createdObjects.size() + devices.size()); }

// The client area of this moment becomes the clip, and a later change of the window's size does
// not alter it. The answer is null when there is no client area to be had.
HDC GetDC(HWND window) {
    RECT client;
    return GetClientRect(window, &client) ? &devices.emplace_back(DeviceHandle{window, client}) : nullptr;
}

// Answers 1, or 0 for a context that is not alive. Objects that were selected only into this one
// can be deleted afterwards.
int ReleaseDC(HWND /*window*/, HDC dc) {
    return static_cast<int>(devices.remove_if([&](const DeviceHandle& device) { return &device == dc; }));
}

// Only the objects listed above exist; another number makes at() throw std::out_of_range, here and
// for the system colours.
HGDIOBJ GetStockObject(int object) { return &stockObjects.at(object); }
HBRUSH GetSysColorBrush(int index) { return &systemBrushes.at(index); }
COLORREF GetSysColor(int index) { return GetSysColorBrush(index)->color; }

HPEN CreatePen([[maybe_unused]] int style, int width, COLORREF color) {
    assert(style == PS_SOLID);
    return Create({GdiHandle::kPen, color, std::max(width, 1)});
}

HBRUSH CreateSolidBrush(COLORREF color) { return Create({GdiHandle::kBrush, color}); }

// The corners are copied, so the caller's array need not outlive the call.
HRGN CreatePolygonRgn(const POINT* points, int count, [[maybe_unused]] int fillMode) {
    assert(fillMode == ALTERNATE);
    return Create({.kind = GdiHandle::kRegion, .outline = {points, points + count}});
}

// Refused while a live context has the object as its pen or brush, as the context would be left
// with a dangling pointer. Stock objects and system brushes are not in the list, so they are
// refused too.
BOOL DeleteObject(HGDIOBJ object) {
    return !IsSelected(object) && createdObjects.remove_if([&](const GdiHandle& made) { return &made == object; }) > 0;
}

// The kind decides which slot is replaced. The old object is returned so that the caller can put
// it back before deleting its own.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    assert(object->kind != GdiHandle::kRegion);
    if (object->kind == GdiHandle::kFont) return std::exchange(dc->font, object);
    return std::exchange(object->kind == GdiHandle::kPen ? dc->pen : dc->brush, object);
}

COLORREF SetDCPenColor(HDC dc, COLORREF color) { return std::exchange(dc->penColor, color); }
COLORREF SetDCBrushColor(HDC dc, COLORREF color) { return std::exchange(dc->brushColor, color); }
COLORREF SetTextColor(HDC dc, COLORREF color) { return std::exchange(dc->textColor, color); }
COLORREF SetBkColor(HDC dc, COLORREF color) { return std::exchange(dc->backgroundColor, color); }

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous) {
    if (previous) *previous = dc->position;
    dc->position = {x, y};
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    // The position moves even when there is nothing to draw.
    const POINT from = std::exchange(dc->position, {x, y});
    const int steps = std::max(std::abs(x - from.x), std::abs(y - from.y));
    // Also keeps the divisions below from dividing by zero.
    if (steps == 0) return TRUE;

    // From centre to centre, but half a step back, which takes in the first pixel and leaves out the last.
    const CairoContext context = DrawWholePixels(dc, dc->pen);
    // From (2, 3) to (6, 3) there are 4 steps and the shift is (0, 0.5). The line then runs from x
    // = 2 to 6 at y = 3.5 and covers pixels 2 to 5.
    cairo_translate(context.get(), 0.5 - 0.5 * (x - from.x) / steps, 0.5 - 0.5 * (y - from.y) / steps);
    cairo_move_to(context.get(), from.x, from.y);
    cairo_line_to(context.get(), x, y);
    cairo_stroke(context.get());
    return TRUE;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    const RECT rect{left, top, right, bottom};
    // The fill comes first and covers the whole rectangle, so that the outline is drawn over its
    // border.
    FillRect(dc, &rect, dc->brush);
    const CairoContext context = DrawWholePixels(dc, dc->pen);
    cairo_translate(context.get(), 0.5, 0.5);
    // The outline runs through pixel centres, and the right and bottom sides are exclusive. From 0
    // to 10 it goes from 0.5 to 9.5, so a pen of width 1 covers pixels 0 and 9.
    windows::AddRectangle(context.get(), {left, top, right - 1, bottom - 1});
    cairo_stroke(context.get());
    return TRUE;
}

BOOL FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
    if (!IsHollow(brush)) windows::Fill(dc, *rect, ColorOf(dc, brush));
    return TRUE;
}

BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush) {
    if (IsHollow(brush)) return TRUE;
    const CairoContext context = DrawWholePixels(dc, brush);
    // With no current point the first cairo_line_to only moves there, and filling closes the
    // outline. Corners lie on pixel corners, so no half pixel is added.
    for (const POINT& corner : region->outline) cairo_line_to(context.get(), corner.x, corner.y);
    // Matches ALTERNATE, the one mode that CreatePolygonRgn accepts: parts that the outline
    // encloses twice stay empty.
    cairo_set_fill_rule(context.get(), CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(context.get());
    return TRUE;
}
