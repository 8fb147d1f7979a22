// Private to the stand-in: what an HDC stands for.
#pragma once

#include "windows/driver/image.h"
#include "windows/gdi.h"

struct DeviceHandle {
    HWND window = nullptr;
    RECT clip{};
    HPEN pen = GetStockObject(DC_PEN);
    HBRUSH brush = GetStockObject(DC_BRUSH);
    HFONT font = GetStockObject(DEFAULT_GUI_FONT);
    COLORREF penColor = RGB(0, 0, 0);
    COLORREF brushColor = RGB(255, 255, 255);
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF backgroundColor = RGB(255, 255, 255);
    POINT position{};
};

namespace windows {

// A context that draws into the device's window in one colour. Without a window it draws nowhere.
standin::CairoContext DrawIn(HDC dc, COLORREF color);
void AddRectangle(cairo_t* context, const RECT& rect);
void Fill(HDC dc, const RECT& rect, COLORREF color);

}  // namespace windows
