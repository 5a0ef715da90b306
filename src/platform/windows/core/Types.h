#pragma once

#include <cstddef>
#include <cstdint>

/// The types that all Windows calls share. Wide text is UTF-16, and all geometry is in device pixels.

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using SHORT = std::int16_t;
using UINT = std::uint32_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using ULONGLONG = std::uint64_t;
using SIZE_T = std::size_t;
using LONG_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using ATOM = WORD;
using COLORREF = DWORD;
using WCHAR = char16_t;
using LPWSTR = WCHAR*;
using LPCWSTR = const WCHAR*;

// Macros, because several C libraries define them too.
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Handles are opaque. A call refuses one that is stale.
using HANDLE = void*;
using HGDIOBJ = void*;
using HWND = struct WindowHandle*;
using HDC = struct DeviceContextHandle*;
using HRGN = struct RegionHandle*;
using HMONITOR = struct MonitorHandle*;
using HCURSOR = struct CursorHandle*;
using HICON = struct IconHandle*;
using HBRUSH = struct BrushHandle*;
using HMENU = struct MenuHandle*;
using HHOOK = struct HookHandle*;
using HDROP = struct DropHandle*;
using HKL = struct KeyboardLayoutHandle*;
using HINSTANCE = struct ModuleHandle*;
using HMODULE = HINSTANCE;

struct POINT {
    LONG x = 0;
    LONG y = 0;

    friend bool operator==(POINT, POINT) = default;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;

    friend bool operator==(SIZE, SIZE) = default;
};

/// The right and bottom edges lie outside it.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;

    friend bool operator==(const RECT&, const RECT&) = default;
};

using WNDPROC = LRESULT (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// clang-format off
constexpr WORD LOWORD(ULONG_PTR value) { return static_cast<WORD>(value); }
constexpr WORD HIWORD(ULONG_PTR value) { return static_cast<WORD>(value >> 16); }
constexpr WPARAM MAKEWPARAM(int low, int high) { return DWORD{LOWORD(low)} | DWORD{LOWORD(high)} << 16; }
constexpr LPARAM MAKELPARAM(int low, int high) { return static_cast<LPARAM>(MAKEWPARAM(low, high)); }
constexpr int GET_X_LPARAM(LPARAM value) { return static_cast<SHORT>(LOWORD(value)); }
constexpr int GET_Y_LPARAM(LPARAM value) { return static_cast<SHORT>(HIWORD(value)); }
// clang-format on

inline constexpr DWORD INFINITE = 0xFFFFFFFF;

/// A result: negative is a failure.
using HRESULT = LONG;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005);
inline constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057);
constexpr bool SUCCEEDED(HRESULT result)
{
    return result >= 0;
}
constexpr bool FAILED(HRESULT result)
{
    return result < 0;
}
