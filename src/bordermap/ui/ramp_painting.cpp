#include "bordermap/ui/ramp_painting.h"

#include <cmath>
#include <iterator>

#include "bordermap/gradient_ramp.h"
#include "windows/gdi.h"
#include "windows/user.h"

namespace {

// A loaded colour may hold any number, or none.
BYTE ToByte(float channel) { return static_cast<BYTE>(std::lround(Clamp01(channel) * 255)); }

COLORREF ColorToCOLORREF(AColor color) { return RGB(ToByte(color.r), ToByte(color.g), ToByte(color.b)); }

void DrawColumn(HDC dc, int x, const RECT& rect, AColor color) {
    HPEN pen = CreatePen(PS_SOLID, 1, ColorToCOLORREF(color));
    HGDIOBJ former = SelectObject(dc, pen);
    MoveToEx(dc, x, rect.bottom, nullptr);
    LineTo(dc, x, rect.top - 1);
    SelectObject(dc, former);
    DeleteObject(pen);
}

// A triangle whose base is level, and reaches half a width to either side of its tip.
void FillTriangle(HDC dc, POINT tip, int baseY, int width, HBRUSH brush) {
    const POINT corners[] = {{tip.x - width / 2, baseY}, {tip.x + width / 2, baseY}, tip};
    HRGN region = CreatePolygonRgn(corners, std::size(corners), ALTERNATE);
    FillRgn(dc, region, brush);
    DeleteObject(region);
}

}  // namespace

RECT GetRampRect(HWND window, int markerWidth) {
    RECT rect;
    GetClientRect(window, &rect);
    rect.left += markerWidth / 2;
    rect.right -= markerWidth / 2;
    return rect;
}

float ColumnCount(const RECT& rect) { return static_cast<float>(std::abs(rect.right - rect.left) + 1); }

// The margins beside the ramp show the colours of its ends.
void GradientRampData::Paint(HWND window) const {
    RECT client;
    GetClientRect(window, &client);
    const RECT rampRect = GetRampRect(window, markerWidth);

    HDC dc = GetDC(window);
    for (int x = client.left; x < client.right; ++x) {
        DrawColumn(dc, x, rampRect, ColorAt((x - rampRect.left + 0.5f) / ColumnCount(rampRect)));
    }
    for (const RampMarker& marker : markers) marker.Draw(window, dc, markerWidth);
    ReleaseDC(window, dc);
}

// Two triangles, on the top and bottom edges, that point at the marker's position.
void RampMarker::Draw(HWND window, HDC dc, int markerWidth) const {
    const RECT rect = GetRampRect(window, markerWidth);
    const auto x = static_cast<LONG>(rect.left + ColumnCount(rect) * pos);

    HBRUSH brush = CreateSolidBrush(ColorToCOLORREF(flags & MARKER_SELECTED ? activeColor : reactiveColor));
    FillTriangle(dc, {x, rect.bottom - markerWidth}, rect.bottom, markerWidth, brush);
    FillTriangle(dc, {x, rect.top + markerWidth}, rect.top, markerWidth, brush);
    DeleteObject(brush);
}
