// Windows, messages, dialogs and the standard controls. All of it belongs to the user-interface thread.
//
// A function that is given a null or destroyed window does nothing and answers zero.
#pragma once

#include "windows/types.h"

// Messages.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_CHAR = 0x0102;  // wParam is the character; Enter is '\r'.
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;  // wParam holds the control's ID (low word) and a notification code (high word).
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr UINT WM_USER = 0x0400;

// The wParam of a mouse message.
constexpr WPARAM MK_LBUTTON = 0x1;
constexpr WPARAM MK_RBUTTON = 0x2;
constexpr WPARAM MK_SHIFT = 0x4;
constexpr WPARAM MK_CONTROL = 0x8;
constexpr int WHEEL_DELTA = 120;

constexpr int GET_X_LPARAM(LPARAM lParam) { return static_cast<std::int16_t>(LOWORD(lParam)); }
constexpr int GET_Y_LPARAM(LPARAM lParam) { return static_cast<std::int16_t>(HIWORD(lParam)); }
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wParam) { return static_cast<std::int16_t>(HIWORD(wParam)); }

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
using DLGPROC = INT_PTR (*)(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Sent messages are handled before the call returns. Posted ones wait in a queue that is emptied before any input.
LRESULT SendMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SendNotifyMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessageA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Answers WM_PAINT by validating the window and sending it WM_ERASEBKGND.
LRESULT DefWindowProcA(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Window classes. A class lasts until the module that registered it is unloaded.
constexpr UINT CS_VREDRAW = 0x01;
constexpr UINT CS_HREDRAW = 0x02;
constexpr UINT CS_OWNDC = 0x20;

using HCURSOR = struct CursorHandle*;
constexpr int IDC_ARROW = 32512;
HCURSOR LoadCursorA(HINSTANCE instance, int id);

struct WNDCLASSA {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    HINSTANCE hInstance = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    const char* lpszClassName = nullptr;
};
using WNDCLASSEXA = WNDCLASSA;

// FALSE when the module has a class of that name already. A dialog prefers the classes of its own module.
BOOL RegisterClassA(const WNDCLASSA* windowClass);
BOOL RegisterClassExA(const WNDCLASSEXA* windowClass);

// The window tree. A window is destroyed with its parent, which hears WM_DESTROY first.
HWND CreateWindowA(const char* className, const char* text, DWORD style, int x, int y, int width, int height,
                   HWND parent, int id);
// Creates the dialog and its controls from a template of the module, then sends WM_INITDIALOG with initParam. Null
// when the template or one of its classes is missing.
HWND CreateDialogParamA(HINSTANCE instance, int templateId, HWND parent, DLGPROC procedure, LPARAM initParam);
BOOL DestroyWindow(HWND window);
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
HWND GetParent(HWND window);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND control);
// In pixels from (0, 0), without the scroll bar.
BOOL GetClientRect(HWND window, RECT* rect);

BOOL SetWindowTextA(HWND window, const char* text);
BOOL SetDlgItemTextA(HWND dialog, int id, const char* text);

// A disabled window takes no input.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);

// One pointer-sized value that is the window procedure's own, 0 at first.
constexpr int GWL_USERDATA = -21;
LONG_PTR GetWindowLongA(HWND window, int index);
LONG_PTR SetWindowLongA(HWND window, int index, LONG_PTR value);

// Painting. An invalid window gets WM_PAINT when the queue is empty; it is always invalid, and erased, as a whole.
struct PAINTSTRUCT {
    HDC hdc = nullptr;
};

BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC dc);

// The vertical scroll bar, whose position stays within its range.
constexpr int SB_VERT = 1;

// The low word of WM_VSCROLL's wParam. With the thumb codes, the high word is the position.
constexpr int SB_LINEUP = 0;
constexpr int SB_LINEDOWN = 1;
constexpr int SB_PAGEUP = 2;
constexpr int SB_PAGEDOWN = 3;
constexpr int SB_THUMBPOSITION = 4;
constexpr int SB_THUMBTRACK = 5;

BOOL ShowScrollBar(HWND window, int bar, BOOL show);
BOOL SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL redraw);
int SetScrollPos(HWND window, int bar, int position, BOOL redraw);
int GetScrollPos(HWND window, int bar);

// Mouse capture and key state, which is negative while the key is down.
constexpr int VK_SHIFT = 0x10;
constexpr int VK_CONTROL = 0x11;
constexpr int VK_LSHIFT = 0xA0;
constexpr int VK_RSHIFT = 0xA1;
constexpr int VK_LCONTROL = 0xA2;
constexpr int VK_RCONTROL = 0xA3;

HWND SetCapture(HWND window);
HWND GetCapture();
BOOL ReleaseCapture();
short GetKeyState(int key);
short GetAsyncKeyState(int key);

// Buttons, check boxes and radio buttons. A click sends the parent WM_COMMAND with BN_CLICKED.
constexpr UINT BM_GETCHECK = 0x00F0;
constexpr UINT BM_SETCHECK = 0x00F1;
constexpr int BN_CLICKED = 0;

BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);

// Combo boxes. A choice sends the parent WM_COMMAND with CBN_SELCHANGE.
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_INSERTSTRING = 0x014A;  // wParam is the index, or -1 to append; lParam is the text.
constexpr UINT CB_RESETCONTENT = 0x014B;
constexpr UINT CB_SETCURSEL = 0x014E;
constexpr LRESULT CB_ERR = -1;
constexpr int CBN_SELCHANGE = 1;
