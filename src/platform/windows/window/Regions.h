#pragma once

#include "platform/windows/window/Rects.h"

namespace display {
class Region;
}

/// Regions, and the shapes of windows. A call that answers an int gives the kind of the region.

inline constexpr int RGN_ERROR = 0;
inline constexpr int NULLREGION = 1;
inline constexpr int SIMPLEREGION = 2;
inline constexpr int COMPLEXREGION = 3;

inline constexpr int RGN_AND = 1;
inline constexpr int RGN_OR = 2;
inline constexpr int RGN_XOR = 3;
inline constexpr int RGN_DIFF = 4;
inline constexpr int RGN_COPY = 5;

HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
BOOL DeleteObject(HGDIOBJ object);
BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom);
int CombineRgn(HRGN result, HRGN a, HRGN b, int mode);
int OffsetRgn(HRGN region, int dx, int dy);
int GetRgnBox(HRGN region, RECT* box);
BOOL PtInRegion(HRGN region, int x, int y);
BOOL RectInRegion(HRGN region, const RECT* rect);
BOOL EqualRgn(HRGN a, HRGN b);

/// Takes the region over; it is relative to the window's top left. Null makes the window rectangular again.
int SetWindowRgn(HWND window, HRGN region, BOOL redraw);
int GetWindowRgn(HWND window, HRGN result);

namespace windows {

/// The pixels of a region, or null for a stale handle.
[[nodiscard]] const display::Region* RegionOf(HRGN region);
/// Free it with DeleteObject.
[[nodiscard]] HRGN CreateRegion(const display::Region& pixels);
/// Gives a region other pixels, as GetUpdateRgn does.
int SetRegion(HRGN region, const display::Region& pixels);
/// The shape that SetWindowRgn gave a window, relative to its top left; null while it is rectangular.
[[nodiscard]] const display::Region* WindowShapeOf(HWND window);

} // namespace windows
