/*
 * Keeps pixel regions behind handles, together with the shapes that windows have been given.
 * Creation stores a region in one process-wide table, and the other calls look it up there under
 * the table's mutex. SetWindowRgn moves a region out of the handle table into the window's entry,
 * which ends the handle. Most changes answer with the kind of the result (empty, one rectangle or
 * more), or RGN_ERROR for an unknown handle.
 */
#include "platform/windows/window/Regions.h"

#include "platform/display/Region.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Windows.h"

#include <cmath>
#include <map>
#include <mutex>
#include <utility>

namespace {

/// Every region of the process. Handles are never reused, so a stale one is always refused.
struct RegionTable {
    // Guards all the members below. It is not recursive, so code that holds it must not call Add,
    // windows::SetRegion or the other functions that lock it.
    std::mutex mutex;
    std::map<HRGN, display::Region> regions;
    // The entry of a destroyed window stays until WindowShapeOf comes across it.
    std::map<HWND, display::Region> windowShapes;
    // Raised before use, so the first handle is 0x5210.
    std::uintptr_t next = 0x5200;
} table;

// The caller must hold the table's mutex.
display::Region* Find(HRGN region)
{
    const auto found = table.regions.find(region);
    return found == table.regions.end() ? nullptr : &found->second;
}

// Takes the corners in any order: (30, 5, 10, 25) becomes 20 by 20 at (10, 5).
display::Rect Normalized(int left, int top, int right, int bottom)
{
    if (left > right)
        std::swap(left, right);
    if (top > bottom)
        std::swap(top, bottom);
    return {left, top, right - left, bottom - top};
}

int KindOf(const display::Region& region)
{
    if (region.IsEmpty())
        return NULLREGION;
    return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

HRGN Add(display::Region region)
{
    const std::lock_guard lock(table.mutex);
    const auto handle = reinterpret_cast<HRGN>(table.next += 0x10);
    table.regions.emplace(handle, std::move(region));
    return handle;
}

/// How far a row of a rounded rectangle starts inside its left and right edges, for a row `y` pixels from the top.
int CornerInset(int y, int height, double radiusX, double radiusY)
{
    // Measured from the middle of the row to the nearer of the top and bottom edges. With height
    // 20 and both radii 5, row 0 gives 0.5, so dy is 0.9 and the inset is 5 - 5 * 0.436, rounded
    // to 3; row 19 gives the same.
    const auto fromEdge = std::min(y, height - 1 - y) + 0.5;
    // Rows past the curve are full width. This also keeps a radius of 0 out of the division.
    if (radiusX <= 0 || radiusY <= 0 || fromEdge >= radiusY)
        return 0;
    const auto dy = (radiusY - fromEdge) / radiusY;
    return static_cast<int>(std::lround(radiusX - radiusX * std::sqrt(1 - dy * dy)));
}

} // namespace

HRGN CreateRectRgn(int left, int top, int right, int bottom)
{
    return Add(display::Region(Normalized(left, top, right, bottom)));
}

HRGN CreateRectRgnIndirect(const RECT* rect)
{
    if (!rect)
        return nullptr;
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    const auto box = Normalized(left, top, right, bottom);
    // The ellipse sizes are whole diameters. Capping them at the box keeps the insets of the two
    // sides from crossing in the middle.
    const auto radiusX = std::min(std::abs(ellipseWidth), box.width) / 2.0;
    const auto radiusY = std::min(std::abs(ellipseHeight), box.height) / 2.0;
    display::Region region;
    for (int y = 0; y < box.height; ++y) {
        const auto inset = CornerInset(y, box.height, radiusX, radiusY);
        // One strip per row; the region joins them.
        region |= display::Rect{box.x + inset, box.y + y, box.width - 2 * inset, 1};
    }
    return Add(std::move(region));
}

// Only regions are known here. One that was given to a window no longer has a handle, so deleting
// it fails.
BOOL DeleteObject(HGDIOBJ object)
{
    const std::lock_guard lock(table.mutex);
    if (table.regions.erase(static_cast<HRGN>(object)))
        return TRUE;
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom)
{
    return windows::SetRegion(region, Normalized(left, top, right, bottom)) != RGN_ERROR;
}

int CombineRgn(HRGN result, HRGN a, HRGN b, int mode)
{
    const std::lock_guard lock(table.mutex);
    auto* target = Find(result);
    const auto* first = Find(a);
    // RGN_COPY does not use `b`, which may then be null or stale.
    const auto* second = mode == RGN_COPY ? first : Find(b);
    if (!target || !first || !second)
        return RGN_ERROR;
    // Worked out on a copy, so `result` may be the same region as `a` or `b`, and an unknown mode
    // leaves it unchanged.
    auto combined = *first;
    switch (mode) {
    case RGN_AND:
        combined &= *second;
        break;
    case RGN_OR:
        combined |= *second;
        break;
    case RGN_XOR:
        combined ^= *second;
        break;
    case RGN_DIFF:
        combined -= *second;
        break;
    case RGN_COPY:
        break;
    default:
        return RGN_ERROR;
    }
    *target = std::move(combined);
    return KindOf(*target);
}

int OffsetRgn(HRGN region, int dx, int dy)
{
    const std::lock_guard lock(table.mutex);
    auto* pixels = Find(region);
    if (!pixels)
        return RGN_ERROR;
    *pixels = pixels->MovedBy({dx, dy});
    return KindOf(*pixels);
}

int GetRgnBox(HRGN region, RECT* box)
{
    const std::lock_guard lock(table.mutex);
    const auto* pixels = Find(region);
    if (!pixels || !box)
        return RGN_ERROR;
    // An empty region gives a box of zeros and NULLREGION, not an error.
    const auto bounds = pixels->IsEmpty() ? display::Rect{} : pixels->Bounds();
    *box = {bounds.x, bounds.y, bounds.Right(), bounds.Bottom()};
    return KindOf(*pixels);
}

BOOL PtInRegion(HRGN region, int x, int y)
{
    const std::lock_guard lock(table.mutex);
    const auto* pixels = Find(region);
    return pixels && pixels->Contains({x, y});
}

BOOL RectInRegion(HRGN region, const RECT* rect)
{
    const std::lock_guard lock(table.mutex);
    const auto* pixels = Find(region);
    if (!pixels || !rect)
        return FALSE;
    // A copy, since the intersection would otherwise change the stored region.
    auto overlap = *pixels;
    overlap &= Normalized(rect->left, rect->top, rect->right, rect->bottom);
    return !overlap.IsEmpty();
}

BOOL EqualRgn(HRGN a, HRGN b)
{
    const std::lock_guard lock(table.mutex);
    const auto* first = Find(a);
    const auto* second = Find(b);
    return first && second && *first == *second;
}

// A null region removes the shape. A stale one returns 0 and leaves the present shape in place.
int SetWindowRgn(HWND window, HRGN region, BOOL redraw)
{
    if (!IsWindow(window))
        return 0;
    {
        // Held only for this block. SetWindowPos below runs window procedures, and one that asked
        // for a region while the mutex was held would block.
        const std::lock_guard lock(table.mutex);
        if (!region) {
            table.windowShapes.erase(window);
        } else {
            const auto found = table.regions.find(region);
            if (found == table.regions.end())
                return 0;
            // The window owns the region from now on; the handle goes.
            table.windowShapes.insert_or_assign(window, std::move(found->second));
            table.regions.erase(found);
        }
    }
    // Nothing moves, resizes or changes order; the call only makes the window take up its new
    // shape.
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    SetWindowPos(window, nullptr, 0, 0, 0, 0, redraw ? flags : flags | SWP_NOREDRAW);
    return 1;
}

// Copies the shape into `result`, which must already exist. The window keeps its own.
int GetWindowRgn(HWND window, HRGN result)
{
    const auto* shape = windows::WindowShapeOf(window);
    if (!shape)
        return RGN_ERROR;
    return windows::SetRegion(result, *shape);
}

namespace windows {

// The pointer leads into the table and outlives the lock, so it holds only until the region is
// deleted or given to a window. Copy the pixels to keep them.
const display::Region* RegionOf(HRGN region)
{
    const std::lock_guard lock(table.mutex);
    return Find(region);
}

HRGN CreateRegion(const display::Region& pixels)
{
    return Add(pixels);
}

// Replaces the pixels behind an existing handle and never creates one.
int SetRegion(HRGN region, const display::Region& pixels)
{
    const std::lock_guard lock(table.mutex);
    auto* target = Find(region);
    if (!target)
        return RGN_ERROR;
    *target = pixels;
    return KindOf(*target);
}

const display::Region* WindowShapeOf(HWND window)
{
    // Asked before the mutex is taken, as in SetWindowRgn.
    const bool exists = IsWindow(window);
    const std::lock_guard lock(table.mutex);
    const auto found = table.windowShapes.find(window);
    if (found == table.windowShapes.end())
        return nullptr;
    if (!exists) {
        table.windowShapes.erase(found); // Its window is gone.
        return nullptr;
    }
    return &found->second;
}

} // namespace windows
