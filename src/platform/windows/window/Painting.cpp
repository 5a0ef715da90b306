/*
 * Collects damage per window, turns it into WM_PAINT and hands out the device contexts that
 * drawing goes through. Invalidation adds to a window's damage, FindPaintMessage or UpdateWindow
 * leads to WM_PAINT, and BeginPaint takes the damage and gives a context clipped to it. Releasing
 * that context reports the painted area to the root's surface, and PresentPaint shows it. Damage
 * is kept in client coordinates and painted areas in the root's pixels, so each crossing needs the
 * window's offset in its root.
 */
#include "platform/windows/window/Painting.h"

#include "platform/display/Display.h"
#include "platform/windows/core/detail/ThreadQueue.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Regions.h"

#include <atomic>
#include <cairo.h>

#include <cmath>
#include <memory>
#include <set>

using windows::detail::Find;
using windows::detail::Window;

/// Drawing on a window: a cairo context on its root's pixels, and the area that it marks as painted.
struct DeviceContextHandle {
    // Null for the screen's context, which also has no cairo context.
    HWND window = nullptr;
    display::CairoContext cairo{nullptr, cairo_destroy};
    display::Region painted; ///< In the root's pixels.
};

namespace {

// The handles are plain pointers, so membership in this set is checked before one is followed.
// That is how a second release is refused.
std::set<HDC>& LiveContexts()
{
    static std::set<HDC> contexts;
    return contexts;
}

// Ownership passes to the handle here and returns through Release, so a context that is never
// released stays allocated.
HDC Adopt(std::unique_ptr<DeviceContextHandle> context)
{
    HDC handle = context.release();
    LiveContexts().insert(handle);
    return handle;
}

/// Takes a context back, or null for a stale one.
std::unique_ptr<DeviceContextHandle> Release(HDC context)
{
    if (!LiveContexts().erase(context))
        return nullptr;
    return std::unique_ptr<DeviceContextHandle>(context);
}

// Children have no surface of their own and draw on that of their root. Null if the root has none
// or no display is open.
display::Surface* SurfaceOf(Window& window)
{
    auto* root = windows::detail::RootOf(window);
    auto* display = display::Display::Current();
    if (!root->hasSurface || !display)
        return nullptr;
    return display->FindSurface(root->SurfaceId());
}

/// A context that draws `area` of the client area, or nowhere if the window has no pixels.
std::unique_ptr<DeviceContextHandle> MakeContext(Window& window, const display::Region& area)
{
    auto context = std::make_unique<DeviceContextHandle>();
    context->window = window.handle;
    const auto offset = windows::detail::ClientOffsetInRoot(window);
    auto* surface = SurfaceOf(window);
    // The caller still gets a working context, but its clip is empty. `painted` stays empty too,
    // so releasing it reports no damage.
    if (!surface) {
        context->cairo = display::Bitmap(1, 1).Draw(display::Region());
        return context;
    }
    // For a child 10 right and 20 down in its root, an area at (0, 0) is marked at (10, 20). The
    // translation below lets the program keep drawing from (0, 0).
    context->painted = area.MovedBy(offset);
    context->cairo = surface->Pixels().Draw(context->painted);
    cairo_translate(context->cairo.get(), offset.x, offset.y);
    return context;
}

// Copies the pixels; a stale handle gives an empty region.
display::Region PixelsOf(HRGN region)
{
    const auto* pixels = windows::RegionOf(region);
    return pixels ? *pixels : display::Region();
}

// Edges become a width and height, then the client area cuts them: in a client area of 200 by 100,
// {150, 50, 300, 120} leaves 50 by 50 at (150, 50).
display::Region AreaOf(Window& window, const RECT* rect)
{
    display::Region area(windows::detail::ClientRect(window));
    if (rect)
        area &=
            display::Region(display::Rect{rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top});
    return area;
}

void Invalidate(Window& window, const display::Region& area, bool children)
{
    windows::detail::NoteDamage();
    window.damage |= area;
    // Also trims older damage that lies outside the client area after the window has shrunk.
    window.damage &= display::Region(windows::detail::ClientRect(window));
    if (!children)
        return;
    for (HWND handle : window.children) {
        auto* child = Find(handle);
        // The area is shifted into the child's coordinates: for a child at (30, 40), damage
        // starting at (50, 50) starts at (20, 10).
        Invalidate(*child, area.MovedBy(-child->rect.Origin()), true);
    }
}

// Paints the parent before its children, skipping hidden or undamaged windows. A paint handler may
// destroy windows or change the list of children, hence the new lookup and the copied list.
void PaintNow(HWND handle)
{
    auto* window = Find(handle);
    if (!window)
        return;
    if (!window->damage.IsEmpty() && windows::detail::IsShown(*window))
        windows::detail::CallProcedure(handle, WM_PAINT, 0, 0);
    if (auto* still = Find(handle))
        for (HWND child : std::vector<HWND>(still->children))
            PaintNow(child);
}

} // namespace

namespace windows::detail {

namespace {

/// Counts the times that a window gained damage; the count at which a look found none anywhere. The main loop looks
/// for paint at every turn, and most turns have none to find.
std::atomic<std::uint64_t> damageCount{1};
// Starts below damageCount, so the first look really searches.
std::atomic<std::uint64_t> cleanAt{0};

} // namespace

// Must be called whenever damage is added or hidden damage comes into view; otherwise
// FindPaintMessage goes on trusting its last clean result.
void NoteDamage()
{
    damageCount.fetch_add(1, std::memory_order_release);
}

std::optional<MSG> FindPaintMessage(HWND filter)
{
    // Only the main thread has windows that show.
    if (!IsMainThread())
        return std::nullopt;
    // Read before the search, so damage added meanwhile is not lost: if 7 was seen and the count
    // is now 8, storing 7 still makes the next look search.
    const std::uint64_t seen = damageCount.load(std::memory_order_acquire);
    if (cleanAt.load(std::memory_order_relaxed) == seen)
        return std::nullopt;
    // Damage in a hidden window waits: showing it, giving it a parent or bringing it back from the task bar counts as
    // new damage.
    bool shownDamage = false;
    for (HWND handle : WindowsOfThread()) {
        auto* window = Find(handle);
        if (window->damage.IsEmpty() || !IsShown(*window))
            continue;
        // Set before the filter is asked. Damage that this filter skips must not let the windows
        // pass as clean, or a later look without the filter would miss it.
        shownDamage = true;
        if (const std::lock_guard lock(QueueLock()); !PassesWindowFilter(filter, handle))
            continue;
        // The damage stays, so the same message is found again until BeginPaint or ValidateRect
        // clears it.
        return MSG{handle, WM_PAINT, 0, 0, NowMilliseconds(), {}};
    }
    if (!shownDamage)
        cleanAt.store(seen, std::memory_order_relaxed);
    return std::nullopt;
}

void PresentPaint()
{
    if (auto* display = display::Display::Current())
        display->Present();
}

} // namespace windows::detail

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint)
{
    auto* window = Find(handle);
    if (!window || !paint) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    auto update = window->damage;
    update &= windows::detail::VisibleArea(*window);
    // Cleared before the program draws, so an invalidation during painting counts as new damage
    // and leads to another WM_PAINT.
    window->damage = display::Region();
    const auto box = update.Bounds();
    paint->fErase = FALSE;
    // Only the bounding box: damage of 10 by 10 at (0, 0) and at (40, 40) gives {0, 0, 50, 50},
    // while the context is clipped to the two parts.
    paint->rcPaint = update.IsEmpty() ? RECT{} : RECT{box.x, box.y, box.Right(), box.Bottom()};
    paint->hdc = Adopt(MakeContext(*window, update));
    return paint->hdc;
}

BOOL EndPaint(HWND /*window*/, const PAINTSTRUCT* paint)
{
    if (!paint)
        return FALSE;
    // The context remembers its own window, so none needs to be passed.
    return ReleaseDC(nullptr, paint->hdc);
}

// Clipped to the visible area rather than to the damage, which it leaves untouched.
HDC GetDC(HWND handle)
{
    if (!handle)
        return Adopt(std::make_unique<DeviceContextHandle>());
    auto* window = Find(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    return Adopt(MakeContext(*window, windows::detail::VisibleArea(*window)));
}

int ReleaseDC(HWND /*window*/, HDC context)
{
    auto owned = Release(context);
    if (!owned)
        return 0;
    // Drawing ends before the surface is told what changed. The whole clip area is reported,
    // whether or not it was drawn on, and the window may be gone by now.
    owned->cairo.reset();
    if (auto* window = Find(owned->window); window && !owned->painted.IsEmpty())
        if (auto* surface = SurfaceOf(*window))
            surface->AddDamage(owned->painted);
    return 1;
}

int GetDeviceCaps(HDC context, int index)
{
    if (!LiveContexts().contains(context))
        return 0;
    const auto* current = display::Display::Current();
    switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY:
        // 96 dots per inch at scale 1, so a scale of 1.5 gives 144.
        return static_cast<int>(std::lround(96 * (current ? current->Scale() : 1.0)));
    case HORZSIZE:
    case VERTSIZE: {
        const auto monitors = current ? current->Monitors() : std::vector<display::Monitor>{};
        if (monitors.empty())
            return 0;
        return index == HORZSIZE ? monitors.front().widthMm : monitors.front().heightMm;
    }
    default:
        return 0;
    }
}

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL /*erase*/)
{
    if (!handle) {
        // Without a window, every top-level window is invalidated, with `rect` read in each one's
        // own client coordinates.
        for (HWND root : windows::detail::TopLevelWindows())
            InvalidateRect(root, rect, FALSE);
        return TRUE;
    }
    auto* window = Find(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    Invalidate(*window, AreaOf(*window, rect), false);
    return TRUE;
}

BOOL InvalidateRgn(HWND handle, HRGN region, BOOL erase)
{
    auto* window = Find(handle);
    // InvalidateRect deals with both a null and an unknown handle; the region plays no part there.
    if (!window)
        return InvalidateRect(handle, nullptr, erase);
    // A null region means the whole client area, but a stale one adds nothing.
    Invalidate(*window, region ? PixelsOf(region) : AreaOf(*window, nullptr), false);
    return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT* rect)
{
    auto* window = Find(handle);
    if (!window) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    window->damage -= AreaOf(*window, rect);
    return TRUE;
}

// Reports the damage without clearing it. Unlike BeginPaint it does not cut away the parts that
// are not visible.
BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL /*erase*/)
{
    auto* window = Find(handle);
    if (!window)
        return FALSE;
    const auto box = window->damage.Bounds();
    if (rect)
        *rect = window->damage.IsEmpty() ? RECT{} : RECT{box.x, box.y, box.Right(), box.Bottom()};
    return window->damage.IsEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND handle, HRGN result, BOOL /*erase*/)
{
    auto* window = Find(handle);
    if (!window || !result)
        return RGN_ERROR;
    return windows::SetRegion(result, window->damage);
}

BOOL UpdateWindow(HWND handle)
{
    if (!Find(handle))
        return FALSE;
    PaintNow(handle);
    windows::detail::PresentPaint();
    return TRUE;
}

// Invalidation comes before the update, so one call can do both. A region takes precedence over
// `rect`, and children gain damage only with RDW_ALLCHILDREN.
BOOL RedrawWindow(HWND handle, const RECT* rect, HRGN region, UINT flags)
{
    auto* window = Find(handle);
    if (!window)
        return FALSE;
    if (flags & RDW_INVALIDATE) {
        const auto area = region ? PixelsOf(region) : AreaOf(*window, rect);
        Invalidate(*window, area, (flags & RDW_ALLCHILDREN) != 0);
    }
    if (flags & RDW_UPDATENOW)
        UpdateWindow(handle);
    return TRUE;
}

namespace windows {

// Null for a released context and for the screen's. The device context keeps ownership, so the
// caller must not destroy the result.
cairo_t* CairoOf(HDC context)
{
    if (!LiveContexts().contains(context))
        return nullptr;
    return context->cairo.get();
}

} // namespace windows
