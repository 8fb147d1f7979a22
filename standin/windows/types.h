// The scalar types and handles that the rest of the platform's interface is written in.
#pragma once

#include <cstdint>

using BOOL = int;
constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = std::uint32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;

// As wide as a pointer, which they often carry.
using INT_PTR = std::intptr_t;
using LONG_PTR = std::intptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Handles are opaque to their users.
using HINSTANCE = struct InstanceHandle*;
using HWND = struct WindowHandle*;
using HDC = struct DeviceHandle*;
using HGDIOBJ = struct GdiHandle*;
using HBRUSH = HGDIOBJ;
using HFONT = HGDIOBJ;
using HPEN = HGDIOBJ;
using HRGN = HGDIOBJ;

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

// The right column and the bottom row lie outside the rectangle.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

constexpr WORD LOWORD(DWORD_PTR value) { return static_cast<WORD>(value); }
constexpr WORD HIWORD(DWORD_PTR value) { return static_cast<WORD>(value >> 16); }
constexpr WPARAM MAKEWPARAM(int low, int high) { return LOWORD(low) | WPARAM{LOWORD(high)} << 16; }
constexpr LPARAM MAKELPARAM(int low, int high) { return static_cast<LPARAM>(MAKEWPARAM(low, high)); }

// 0x00bbggrr.
using COLORREF = DWORD;
constexpr COLORREF RGB(BYTE red, BYTE green, BYTE blue) { return red | green << 8 | blue << 16; }
constexpr BYTE GetRValue(COLORREF color) { return static_cast<BYTE>(color); }
constexpr BYTE GetGValue(COLORREF color) { return static_cast<BYTE>(color >> 8); }
constexpr BYTE GetBValue(COLORREF color) { return static_cast<BYTE>(color >> 16); }
