/*
 * Moves, sizes, shows, hides, minimizes and maximizes windows, and converts between window and
 * screen coordinates. SetWindowPos and ShowWindow are the main paths: they change the Window
 * record, note the damage, call SyncSurface and then tell the window through SendWindowPosChanged.
 * Window procedures run on the way and may destroy the window, which is why the handle is looked
 * up again at several points. A top-level window's rectangle is in screen coordinates, a child's
 * is relative to its parent's client area.
 */
#include "platform/windows/window/Windows.h"

#include "platform/display/Display.h"
#include "platform/windows/detail/Desktop.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/system/System.h"

#include <algorithm>
#include <optional>

using windows::detail::ActivateAnother;
using windows::detail::Checked;
using windows::detail::CurrentDisplay;
using windows::detail::DamageUnder;
using windows::detail::Find;
using windows::detail::kDesktop;
using windows::detail::MinimumTrackSize;
using windows::detail::PlaceInZOrder;
using windows::detail::SendWindowPosChanged;
using windows::detail::SyncSurface;
using windows::detail::TheDesktop;
using windows::detail::Window;

namespace {

RECT ToRECT(const display::Rect& rect)
{
    return {rect.x, rect.y, rect.Right(), rect.Bottom()};
}

// RECT holds edges, display::Rect an origin and a size: {10, 20, 110, 70} becomes x 10, y 20,
// width 100, height 50.
display::Rect FromRECT(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Picks the monitor that holds the window's centre, so a window across two monitors goes to the
// one with its middle. A centre outside all of them gives the first monitor. With no display or no
// monitors the window's own rectangle comes back, so that maximizing leaves it in place.
display::Rect WorkAreaFor(const Window& window)
{
    const auto* display = CurrentDisplay();
    if (!display)
        return window.rect;
    const auto monitors = display->Monitors();
    if (monitors.empty())
        return window.rect;
    for (const auto& monitor : monitors)
        if (monitor.bounds.Contains(window.rect.Center()))
            return monitor.workArea;
    return monitors.front().workArea;
}

void Hide(Window& window)
{
    if (!(window.style & WS_VISIBLE))
        return;
    windows::detail::CallProcedure(window.handle, WM_SHOWWINDOW, FALSE, 0);
    // The procedure has been told while the window still counted as visible. The bit goes before
    // DamageUnder and SyncSurface, so that both find the window hidden.
    window.style &= ~WS_VISIBLE;
    DamageUnder(window);
    SyncSurface(window);
    // The focus must not stay inside a hidden window. It goes to the parent of a child, and to
    // nothing for a top-level window.
    if (GetFocus() && (GetFocus() == window.handle || IsChild(window.handle, GetFocus())))
        SetFocus(window.IsChild() ? window.parent : nullptr);
    if (TheDesktop().active == window.handle)
        ActivateAnother(window.handle);
}

void Show(Window& window)
{
    if (window.style & WS_VISIBLE)
        return;
    windows::detail::CallProcedure(window.handle, WM_SHOWWINDOW, TRUE, 0);
    window.style |= WS_VISIBLE;
    windows::detail::DamageTree(window);
    DamageUnder(window);
    SyncSurface(window);
}

void ApplyPosition(Window& window, const WINDOWPOS& position)
{
    const auto oldRect = window.rect;
    if (!(position.flags & SWP_NOMOVE)) {
        window.rect.x = position.x;
        window.rect.y = position.y;
    }
    if (!(position.flags & SWP_NOSIZE)) {
        // A negative size is stored as 0.
        window.rect.width = std::max(0, position.cx);
        window.rect.height = std::max(0, position.cy);
    }
    if (window.rect == oldRect || !(window.style & WS_VISIBLE))
        return;
    if (window.IsChild()) {
        auto* parent = Find(window.parent);
        windows::detail::NoteDamage();
        // The place that the child left has to be painted by the parent. The old rectangle is
        // already in the parent's client coordinates, and the clipping drops whatever hung over
        // the edge of the client area.
        parent->damage |= display::Region(oldRect);
        parent->damage &= display::Region(windows::detail::ClientRect(*parent));
    }
    // A top-level window that only moved needs no repainting; a child does, even at the same size.
    if (!window.rect.HasSizeOf(oldRect) || window.IsChild())
        windows::detail::DamageTree(window);
}

} // namespace

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    auto* window = Checked(handle);
    if (!window)
        return FALSE;
    WINDOWPOS position{handle, insertAfter, x, y, width, height, flags};
    // The procedure may change the structure, so the steps below read position and not the
    // parameters.
    windows::detail::CallProcedure(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    window = Find(handle);
    if (!window)
        return FALSE;
    const auto oldRect = window->rect;
    if (!(position.flags & SWP_NOSIZE) && !window->IsChild()) {
        window->minimumSize = MinimumTrackSize(*window);
        if (!(window = Find(handle)))
            return FALSE;
    }
    ApplyPosition(*window, position);
    if (!(position.flags & SWP_NOZORDER)) {
        PlaceInZOrder(*window, position.hwndInsertAfter);
        if (window->style & WS_VISIBLE) {
            windows::detail::DamageTree(*window);
        }
    }
    // This repaints the window even where neither place nor size changed, a case that
    // ApplyPosition passes over.
    if ((position.flags & SWP_FRAMECHANGED) && (window->style & WS_VISIBLE)) {
        windows::detail::DamageTree(*window);
        DamageUnder(*window);
    }
    if (position.flags & SWP_SHOWWINDOW)
        Show(*window);
    if (position.flags & SWP_HIDEWINDOW)
        Hide(*window);
    // Show and Hide run the window's procedure. If the window went meanwhile, the call still
    // succeeds, since the position had been applied.
    if (!(window = Find(handle)))
        return TRUE;
    SyncSurface(*window);
    UINT changed = position.flags;
    // The flags report what happened, not what was asked. A move from (10, 10) to (30, 10) at the
    // same size adds SWP_NOSIZE, although the caller passed a size.
    if (window->rect.Origin() == oldRect.Origin())
        changed |= SWP_NOMOVE;
    if (window->rect.HasSizeOf(oldRect))
        changed |= SWP_NOSIZE;
    SendWindowPosChanged(*window, changed);
    // Find comes first, because the notice just sent may have destroyed the window, and the other
    // tests read through the pointer.
    if (Find(handle) && !window->IsChild() && (position.flags & SWP_SHOWWINDOW) && !(position.flags & SWP_NOACTIVATE)
        && !(window->exStyle & WS_EX_NOACTIVATE))
        SetActiveWindow(handle);
    return TRUE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL /*repaint*/)
{
    return SetWindowPos(handle, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL BringWindowToTop(HWND handle)
{
    // The flags make the zeros for place and size count for nothing, so only the stacking order is
    // asked to change. Without SWP_SHOWWINDOW the call asks for no activation either.
    return SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Answers whether the window was visible before, not whether the call worked. The commands that
// minimize, maximize or restore change the state of top-level windows only; a child is merely
// shown.
BOOL ShowWindow(HWND handle, int command)
{
    auto* window = Checked(handle);
    if (!window)
        return FALSE;
    const BOOL wasVisible = (window->style & WS_VISIBLE) ? TRUE : FALSE;
    if (command == SW_HIDE) {
        Hide(*window);
        return wasVisible;
    }
    const auto oldState = window->state;
    const auto oldRect = window->rect;
    bool activate = command != SW_SHOWNA && command != SW_SHOWNOACTIVATE && command != SW_SHOWMINNOACTIVE;
    if (!window->IsChild()) {
        // Saved only from the normal state. Going from maximized to minimized must not replace the
        // rectangle to restore with the work area.
        if (oldState == display::SurfaceState::Normal)
            window->normalRect = window->rect;
        // A window that comes back from the task bar shows the damage that it kept.
        windows::detail::NoteDamage();
        switch (command) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            window->state = display::SurfaceState::Minimized;
            activate = false;
            break;
        case SW_SHOWMAXIMIZED:
            window->state = display::SurfaceState::Maximized;
            window->rect = WorkAreaFor(*window);
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
        case SW_SHOWDEFAULT:
            if (oldState != display::SurfaceState::Normal)
                window->rect = window->normalRect;
            window->state = display::SurfaceState::Normal;
            break;
        // Other commands, such as SW_SHOWNA, keep the state and the rectangle.
        default:
            break;
        }
    }
    Show(*window);
    if (!(window = Find(handle)))
        return wasVisible;
    SyncSurface(*window);
    if (window->state != oldState || window->rect != oldRect) {
        UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
        if (window->rect.Origin() == oldRect.Origin())
            flags |= SWP_NOMOVE;
        // A change of state alone is reported as a change of size. Minimizing keeps the rectangle,
        // so the flags gain SWP_NOMOVE but not SWP_NOSIZE.
        if (window->rect.HasSizeOf(oldRect) && window->state == oldState)
            flags |= SWP_NOSIZE;
        windows::detail::DamageTree(*window);
        SendWindowPosChanged(*window, flags);
    }
    if (!(window = Find(handle)))
        return wasVisible;
    if (window->state == display::SurfaceState::Minimized && TheDesktop().active == handle)
        ActivateAnother(handle);
    else if (activate && !window->IsChild() && !(window->exStyle & WS_EX_NOACTIVATE))
        SetActiveWindow(handle);
    return wasVisible;
}

// A child is visible only if its ancestors are too, up to and including the top-level window. The
// state is not considered, so a minimized window still counts as visible.
BOOL IsWindowVisible(HWND handle)
{
    auto* window = Find(handle);
    while (window) {
        if (!(window->style & WS_VISIBLE))
            return FALSE;
        if (!window->IsChild())
            return TRUE;
        window = Find(window->parent);
    }
    return FALSE;
}

BOOL IsIconic(HWND handle)
{
    auto* window = Find(handle);
    return window && window->state == display::SurfaceState::Minimized ? TRUE : FALSE;
}

BOOL CloseWindow(HWND handle)
{
    auto* window = Checked(handle);
    if (!window || window->IsChild())
        return FALSE;
    // Closing means minimizing here; the window is not destroyed.
    ShowWindow(handle, SW_MINIMIZE);
    return TRUE;
}

BOOL IsZoomed(HWND handle)
{
    auto* window = Find(handle);
    return window && window->state == display::SurfaceState::Maximized ? TRUE : FALSE;
}

BOOL GetWindowPlacement(HWND handle, WINDOWPLACEMENT* placement)
{
    auto* window = Checked(handle);
    if (!window || !placement)
        return FALSE;
    placement->flags = 0;
    // Hidden is tested first, so a hidden maximized window reports SW_HIDE.
    placement->showCmd = !(window->style & WS_VISIBLE)                       ? SW_HIDE
                         : window->state == display::SurfaceState::Minimized ? SW_SHOWMINIMIZED
                         : window->state == display::SurfaceState::Maximized ? SW_SHOWMAXIMIZED
                                                                             : SW_SHOWNORMAL;
    placement->ptMinPosition = {-1, -1};
    placement->ptMaxPosition = {-1, -1};
    // In the normal state the current rectangle is the one to give, since a move through
    // SetWindowPos does not update normalRect.
    placement->rcNormalPosition =
        ToRECT(window->state == display::SurfaceState::Normal ? window->rect : window->normalRect);
    return TRUE;
}

BOOL SetWindowPlacement(HWND handle, const WINDOWPLACEMENT* placement)
{
    auto* window = Checked(handle);
    if (!window || !placement)
        return FALSE;
    const auto normal = FromRECT(placement->rcNormalPosition);
    window->normalRect = normal;
    // A minimized or maximized window keeps its present place, and the new rectangle waits in
    // normalRect until the window is restored.
    if (window->state == display::SurfaceState::Normal)
        SetWindowPos(handle, nullptr, normal.x, normal.y, normal.width, normal.height, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(handle, static_cast<int>(placement->showCmd));
    return TRUE;
}

BOOL GetWindowRect(HWND handle, RECT* rect)
{
    if (handle == kDesktop) {
        const auto* display = CurrentDisplay();
        if (rect)
            *rect = display && !display->Monitors().empty() ? ToRECT(display->Monitors().front().bounds) : RECT{};
        return TRUE;
    }
    auto* window = Checked(handle);
    if (!window || !rect)
        return FALSE;
    // A child at (5, 5) whose parent's client area starts at (100, 200) on the screen is reported
    // at (105, 205). A top-level window needs no shift.
    const auto origin =
        window->IsChild() ? windows::detail::ClientOriginOnScreen(*Find(window->parent)) : display::Point{};
    *rect = ToRECT(window->rect.MovedBy(origin));
    return TRUE;
}

BOOL GetClientRect(HWND handle, RECT* rect)
{
    if (handle == kDesktop)
        return GetWindowRect(handle, rect);
    auto* window = Checked(handle);
    if (!window || !rect)
        return FALSE;
    *rect = ToRECT(windows::detail::ClientRect(*window));
    return TRUE;
}

BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL /*hasMenu*/, DWORD /*exStyle*/)
{
    if (!rect)
        return FALSE;
    // WS_CAPTION is more than one bit, so the whole mask is compared; WS_BORDER alone must not
    // pass for a caption. Only the top edge moves: with a caption height of 30, a top of 100
    // becomes 70.
    if ((style & WS_CAPTION) == WS_CAPTION && !(style & WS_CHILD))
        if (const auto* display = CurrentDisplay())
            rect->top -= display->CaptionHeight();
    return TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point)
{
    auto* window = Checked(handle);
    if (!window || !point)
        return FALSE;
    const auto origin = windows::detail::ClientOriginOnScreen(*window);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point)
{
    auto* window = Checked(handle);
    if (!window || !point)
        return FALSE;
    const auto origin = windows::detail::ClientOriginOnScreen(*window);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

// Shifts the points by the distance between the two client origins, where null and the desktop
// stand for the screen. From an origin of (100, 50) to one of (30, 20) the offset is (70, 30), so
// (5, 5) becomes (75, 35). The answer packs the offset, x in the low word and y in the high one; 0
// means a failure or that both origins are the same.
int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    const auto originOf = [](HWND handle) -> std::optional<display::Point> {
        if (!handle || handle == kDesktop)
            return display::Point{};
        auto* window = Checked(handle);
        if (!window)
            return std::nullopt;
        return windows::detail::ClientOriginOnScreen(*window);
    };
    const auto source = originOf(from);
    const auto target = originOf(to);
    if (!source || !target)
        return 0;
    const auto offset = *source - *target;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += offset.x;
        points[i].y += offset.y;
    }
    return static_cast<int>(MAKELPARAM(offset.x, offset.y));
}

BOOL SetLayeredWindowAttributes(HWND handle, COLORREF /*key*/, BYTE alpha, DWORD flags)
{
    auto* window = Checked(handle);
    if (!window || !(window->exStyle & WS_EX_LAYERED)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (flags & LWA_ALPHA)
        window->alpha = alpha;
    SyncSurface(*window);
    return TRUE;
}
