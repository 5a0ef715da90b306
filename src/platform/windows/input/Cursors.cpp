/*
 * Maps cursor handles to shapes or bitmaps for the whole process and tells the display which one
 * to draw. Stock handles are computed from a fixed base and enter the table on first use, while
 * bitmap cursors get counted handles above that range. SetCursor and ShowCursor change the shared
 * state, then push the outcome through Apply, which does nothing without a display.
 */
#include "platform/windows/input/Cursors.h"

#include "platform/display/Display.h"
#include "platform/windows/input/Input.h"

#include <array>
#include <map>
#include <memory>

namespace {

using display::Cursor;
using display::CursorShape;

// The order must match StockCursor, whose values index this array: IDC_NO is 6, so its handle is
// 0x7F06 and its shape CursorShape::No.
constexpr std::array kStockShapes{
    CursorShape::Arrow,  CursorShape::IBeam,  CursorShape::Wait,     CursorShape::Busy,
    CursorShape::Cross,  CursorShape::Hand,   CursorShape::No,       CursorShape::SizeAll,
    CursorShape::SizeWE, CursorShape::SizeNS, CursorShape::SizeNWSE, CursorShape::SizeNESW,
};
constexpr std::uintptr_t kFirstStock = 0x7F00;

/// The cursors of the process, and the one the program set. Stock cursors are shared and never destroyed.
struct CursorState {
    std::map<HCURSOR, std::shared_ptr<const Cursor>> cursors;
    // Raised by 0x10 before each use, so the first bitmap cursor is 0x10010, clear of the stock
    // handles, which end at 0x7F0B.
    std::uintptr_t next = 0x10000;
    HCURSOR current = nullptr;
    int shown = 0;
    bool started = false;
} state;

void AddStockCursors()
{
    if (state.started)
        return;
    state.started = true;
    for (std::size_t i = 0; i < kStockShapes.size(); ++i)
        state.cursors.emplace(reinterpret_cast<HCURSOR>(kFirstStock + i),
                              std::make_shared<Cursor>(Cursor{kStockShapes[i], {}, {}}));
}

bool IsStock(HCURSOR cursor)
{
    const auto value = reinterpret_cast<std::uintptr_t>(cursor);
    return value >= kFirstStock && value < kFirstStock + kStockShapes.size();
}

std::shared_ptr<const Cursor> Find(HCURSOR cursor)
{
    // A stock handle must be found even when nothing has called LoadCursorW yet.
    AddStockCursors();
    const auto found = state.cursors.find(cursor);
    return found == state.cursors.end() ? nullptr : found->second;
}

/// Shows the current cursor, unless it is hidden.
void Apply()
{
    auto* display = display::Display::Current();
    if (!display)
        return;
    display->SetCursor(state.shown < 0 ? nullptr : Find(state.current));
}

} // namespace

HCURSOR LoadCursorW(HINSTANCE /*module*/, StockCursor cursor)
{
    if (cursor < 0 || static_cast<std::size_t>(cursor) >= kStockShapes.size())
        return nullptr;
    AddStockCursors();
    return reinterpret_cast<HCURSOR>(kFirstStock + cursor);
}

BOOL DestroyCursor(HCURSOR cursor)
{
    if (IsStock(cursor))
        return FALSE;
    return state.cursors.erase(cursor) ? TRUE : FALSE;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    // An unknown handle leaves the current cursor in place; the null answered then looks the same
    // as having had no cursor before.
    if (cursor && !Find(cursor))
        return nullptr;
    const auto previous = state.current;
    state.current = cursor;
    Apply();
    return previous;
}

HCURSOR GetCursor()
{
    return state.current;
}

int ShowCursor(BOOL show)
{
    // Calls nest: two hides bring the count to -2, and the cursor returns only once two shows
    // bring it back to 0.
    state.shown += show ? 1 : -1;
    Apply();
    return state.shown;
}

BOOL GetCursorInfo(CURSORINFO* info)
{
    if (!info || info->cbSize != sizeof(CURSORINFO))
        return FALSE;
    info->flags = state.shown >= 0 ? CURSOR_SHOWING : 0;
    info->hCursor = state.current;
    POINT where{};
    (void)GetCursorPos(&where);
    info->ptScreenPos = where;
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    auto* display = display::Display::Current();
    if (!display)
        return FALSE;
    display->WarpMouse({x, y});
    return TRUE;
}

namespace windows {

HCURSOR CreateCursorFromBitmap(const display::Bitmap& image, POINT hotSpot)
{
    AddStockCursors();
    const auto handle = reinterpret_cast<HCURSOR>(state.next += 0x10);
    state.cursors.emplace(handle, std::make_shared<Cursor>(Cursor{CursorShape::Arrow, image, {hotSpot.x, hotSpot.y}}));
    return handle;
}

} // namespace windows
