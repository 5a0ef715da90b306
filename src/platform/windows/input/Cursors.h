#pragma once

#include "platform/windows/core/Types.h"

/// The mouse cursor.

namespace display {
class Bitmap;
}

// clang-format off
enum StockCursor {
    IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_APPSTARTING, IDC_CROSS, IDC_HAND, IDC_NO,
    IDC_SIZEALL, IDC_SIZEWE, IDC_SIZENS, IDC_SIZENWSE, IDC_SIZENESW,
};
// clang-format on

HCURSOR LoadCursorW(HINSTANCE module, StockCursor cursor);
BOOL DestroyCursor(HCURSOR cursor);
/// Null hides it. Answers the cursor before.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
/// Counts up or down, and answers the count: the cursor shows unless it is negative.
int ShowCursor(BOOL show);
/// Moves the mouse there, on the screen, as if the user had.
BOOL SetCursorPos(int x, int y);

inline constexpr DWORD CURSOR_SHOWING = 0x1;
/// The system draws no cursor, since input comes from touch or a pen.
inline constexpr DWORD CURSOR_SUPPRESSED = 0x2;
struct CURSORINFO {
    DWORD cbSize;
    DWORD flags;
    HCURSOR hCursor;
    POINT ptScreenPos;
};
/// The cursor, whether it shows and where the mouse is; fails unless `cbSize` is the structure's size. Every input
/// here comes from the mouse, so the cursor is never suppressed.
BOOL GetCursorInfo(CURSORINFO* info);

namespace windows {

/// Free it with DestroyCursor.
HCURSOR CreateCursorFromBitmap(const display::Bitmap& image, POINT hotSpot);

} // namespace windows
