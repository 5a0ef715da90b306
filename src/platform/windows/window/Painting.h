#pragma once

#include "platform/windows/core/Types.h"

/// Damage and its repair. A window gets WM_PAINT while it has damage and nothing else is queued.
/// It always paints around its children and the siblings in front of it, and its background is never erased.

using cairo_t = struct _cairo;

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
};

HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
/// For drawing outside WM_PAINT. That of the screen (null) only answers GetDeviceCaps.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC context);

inline constexpr int HORZSIZE = 4; ///< The main monitor's width in millimetres.
inline constexpr int VERTSIZE = 6;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
int GetDeviceCaps(HDC context, int index);

/// Null stands for the whole client area.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND window, HRGN region, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
int GetUpdateRgn(HWND window, HRGN result, BOOL erase);
/// Paints the window and its children now, and shows the result.
BOOL UpdateWindow(HWND window);

inline constexpr UINT RDW_INVALIDATE = 0x001;
inline constexpr UINT RDW_ERASE = 0x004;
inline constexpr UINT RDW_ALLCHILDREN = 0x080;
inline constexpr UINT RDW_UPDATENOW = 0x100;
BOOL RedrawWindow(HWND window, const RECT* rect, HRGN region, UINT flags);

namespace windows {

/// Draws in the client area's device pixels, clipped to what needs paint. It lives as long as the device context.
cairo_t* CairoOf(HDC context);

} // namespace windows
