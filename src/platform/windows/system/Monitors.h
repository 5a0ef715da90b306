/*
 * Declares the Windows calls that find monitors, describe them and give the desktop's measures,
 * with the constants and records they use. A monitor handle comes from a MonitorFrom call or from
 * EnumDisplayMonitors and is passed to GetMonitorInfoW, which fills a MONITORINFO. Records with a
 * cbSize carry their own size, which the calls check before writing.
 */
#pragma once

#include "platform/windows/core/Types.h"

/// Monitors, their scale, and the desktop's measures.

inline constexpr DWORD MONITOR_DEFAULTTONULL = 0;
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
// Takes the monitor with the smallest gap to the area asked about, if none overlaps it.
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
inline constexpr DWORD MONITORINFOF_PRIMARY = 1;

struct MONITORINFO {
    DWORD cbSize = sizeof(MONITORINFO);
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags = 0;
};

using MONITORENUMPROC = BOOL (*)(HMONITOR monitor, HDC context, RECT* bounds, LPARAM parameter);

HMONITOR MonitorFromPoint(POINT point, DWORD fallback);
HMONITOR MonitorFromRect(const RECT* rect, DWORD fallback);
HMONITOR MonitorFromWindow(HWND window, DWORD fallback);
BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info);
// The callback ends the walk by returning FALSE. With a limiting rectangle, it sees only monitors
// that overlap it, cut to that rectangle.
BOOL EnumDisplayMonitors(HDC context, const RECT* within, MONITORENUMPROC visit, LPARAM parameter);

inline constexpr UINT USER_DEFAULT_SCREEN_DPI = 96;
/// 96 times the display's scale, which all monitors share.
UINT GetDpiForSystem();
// Zero if the handle is no window, otherwise the same as GetDpiForSystem.
UINT GetDpiForWindow(HWND window);

inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
inline constexpr int SM_CYCAPTION = 4;
inline constexpr int SM_CYMENU = 15;
inline constexpr int SM_CXDOUBLECLK = 36;
inline constexpr int SM_CYDOUBLECLK = 37;
inline constexpr int SM_CXDRAG = 68;
inline constexpr int SM_CYDRAG = 69;
inline constexpr int SM_XVIRTUALSCREEN = 76;
inline constexpr int SM_YVIRTUALSCREEN = 77;
inline constexpr int SM_CXVIRTUALSCREEN = 78;
inline constexpr int SM_CYVIRTUALSCREEN = 79;
inline constexpr int SM_CMONITORS = 80;
int GetSystemMetrics(int index);

struct NONCLIENTMETRICSW {
    UINT cbSize = sizeof(NONCLIENTMETRICSW);
    int iBorderWidth = 0;
    int iCaptionHeight = 0;
    int iMenuHeight = 0;
};

inline constexpr UINT SPI_GETNONCLIENTMETRICS = 0x29; ///< Fills a NONCLIENTMETRICSW.
inline constexpr UINT SPI_GETWORKAREA = 0x30;         ///< Fills a RECT.
BOOL SystemParametersInfoW(UINT action, UINT parameter, void* result, UINT flags);
