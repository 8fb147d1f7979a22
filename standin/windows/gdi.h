// Drawing into a window's pixels. All of it belongs to the user-interface thread.
#pragma once

#include "windows/types.h"

// Stock objects are never deleted. DC_PEN and DC_BRUSH take their colour from the context that they are selected into.
constexpr int NULL_BRUSH = 5;
constexpr int DEFAULT_GUI_FONT = 17;
constexpr int DC_BRUSH = 18;
constexpr int DC_PEN = 19;

HGDIOBJ GetStockObject(int object);

// The caller deletes what it creates, once no context has it selected.
constexpr int PS_SOLID = 0;
constexpr int ALTERNATE = 1;

HPEN CreatePen(int style, int width, COLORREF color);
HBRUSH CreateSolidBrush(COLORREF color);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
BOOL DeleteObject(HGDIOBJ object);

// Each answers what it replaces.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
COLORREF SetDCPenColor(HDC dc, COLORREF color);
COLORREF SetDCBrushColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);

BOOL MoveToEx(HDC dc, int x, int y, POINT* previous);
// Leaves out the line's last pixel.
BOOL LineTo(HDC dc, int x, int y);
// Outlined with the pen and filled with the brush.
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
// (x, y) is the top left of the text's box, which is filled with the background colour.
BOOL TextOutA(HDC dc, int x, int y, const char* text, int length);
