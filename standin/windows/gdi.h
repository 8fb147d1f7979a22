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

// The colours of dialogs and their controls. Their brushes are stock objects.
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;
constexpr int COLOR_3DDKSHADOW = 21;

COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);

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
BOOL FillRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL FillRgn(HDC dc, HRGN region, HBRUSH brush);
// (x, y) is the top left of the text's box, which is filled with the background colour.
BOOL TextOutA(HDC dc, int x, int y, const char* text, int length);

// One line of text in the text colour, cut off at the rectangle and drawn over what is there. A length of -1 takes the
// whole text. Answers the line's height.
constexpr UINT DT_LEFT = 0x0;
constexpr UINT DT_CENTER = 0x1;
constexpr UINT DT_VCENTER = 0x4;
constexpr UINT DT_CALCRECT = 0x400;  // Draws nothing, and moves the right and bottom sides to fit the text.

int DrawTextA(HDC dc, const char* text, int length, RECT* rect, UINT format);

// A bevel along the inside of a rectangle: two pixels wide for the EDGE_ kinds, one for the BDR_ kinds.
constexpr UINT BDR_RAISEDOUTER = 0x1;
constexpr UINT BDR_SUNKENOUTER = 0x2;
constexpr UINT BDR_RAISEDINNER = 0x4;
constexpr UINT BDR_SUNKENINNER = 0x8;
constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
constexpr UINT EDGE_ETCHED = BDR_SUNKENOUTER | BDR_RAISEDINNER;
constexpr UINT BF_RECT = 0xF;
constexpr UINT BF_MIDDLE = 0x800;   // Fills the inside with COLOR_BTNFACE.
constexpr UINT BF_ADJUST = 0x2000;  // Shrinks the rectangle to the inside.

BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);

// A whole small control, filling a rectangle: an arrow button (DFC_SCROLL) or a button's face or box (DFC_BUTTON).
constexpr UINT DFC_SCROLL = 3;
constexpr UINT DFCS_SCROLLUP = 0x0;
constexpr UINT DFCS_SCROLLDOWN = 0x1;
constexpr UINT DFC_BUTTON = 4;
constexpr UINT DFCS_BUTTONCHECK = 0x0;
constexpr UINT DFCS_BUTTONRADIO = 0x4;
constexpr UINT DFCS_BUTTONPUSH = 0x10;
// Added to either kind.
constexpr UINT DFCS_INACTIVE = 0x100;
constexpr UINT DFCS_PUSHED = 0x200;
constexpr UINT DFCS_CHECKED = 0x400;

BOOL DrawFrameControl(HDC dc, const RECT* rect, UINT type, UINT state);
