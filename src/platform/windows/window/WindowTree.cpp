/*
 * Keeps and searches the tree of windows: parents, owners, siblings, and the window at a point of
 * the screen. Top-level windows are listed in TheDesktop().topLevels and children in their
 * parent's own list, the frontmost first, so a search from the start meets the upper window first.
 * SetParent moves a window between these lists, while the lookups and enumerations walk them.
 * Visitors may destroy windows during an enumeration, so each handle is looked up again before it
 * is visited.
 */
#include "platform/windows/window/Windows.h"

#include "platform/display/Display.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/detail/Desktop.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/RemoteDesktop.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/window/Regions.h"

#include <algorithm>

using windows::detail::Checked;
using windows::detail::CurrentDisplay;
using windows::detail::DamageUnder;
using windows::detail::Find;
using windows::detail::kDesktop;
using windows::detail::KeepStackingRules;
using windows::detail::RestackSurfaces;
using windows::detail::SetupSurface;
using windows::detail::SiblingsOf;
using windows::detail::SyncSurface;
using windows::detail::TheDesktop;
using windows::detail::Window;

namespace {

/// Whether a point of the screen falls on the window, its shape considered.
bool Covers(const Window& window, display::Rect onScreen, display::Point point)
{
    if (!onScreen.Contains(point))
        return false;
    const auto* shape = windows::WindowShapeOf(window.handle);
    // The shape counts from the window's top left: for a window at (100, 80), the screen point
    // (130, 90) is tested as (30, 10).
    return !shape || shape->Contains(point - onScreen.Origin());
}

} // namespace

namespace windows::detail {

// Goes down one level at a time, taking the frontmost child that covers the point, until no child
// does; the window reached is the answer. Hidden and disabled children are passed over, so the
// point falls to a sibling behind them or to the parent. Null means that the root itself is gone,
// not shown or takes no input.
HWND ChildAt(HWND root, display::Point screen)
{
    auto* window = Find(root);
    if (!window || !IsShown(*window) || !TakesInput(*window))
        return nullptr;
    while (true) {
        const auto origin = ClientOriginOnScreen(*window);
        Window* hit = nullptr;
        for (HWND handle : window->children) {
            auto* child = Find(handle);
            if (!(child->style & WS_VISIBLE) || (child->style & WS_DISABLED)
                || !Covers(*child, child->rect.MovedBy(origin), screen))
                continue;
            // Only children of the calling thread are asked; one of another thread counts as hit
            // without a question. HTTRANSPARENT passes the point on to what lies behind.
            if (child->thread == GetCurrentThreadId()
                && CallProcedure(handle, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) == HTTRANSPARENT)
                continue;
            hit = child;
            break;
        }
        if (!hit)
            return window->handle;
        window = hit;
    }
}

} // namespace windows::detail

HWND GetDesktopWindow()
{
    return kDesktop;
}

HWND GetParent(HWND handle)
{
    auto* window = Checked(handle);
    if (!window)
        return nullptr;
    return window->IsChild() ? window->parent : window->owner;
}

HWND SetParent(HWND handle, HWND parent)
{
    auto* window = Checked(handle);
    // A window cannot go under itself or its own descendant: that would close a ring, and walks up
    // the parents, such as the one in IsChild, would not end.
    if (!window || (parent && (parent == handle || IsChild(handle, parent) || !Find(parent))))
        return nullptr;
    // A former top-level window answers with the desktop, so null is left to mean failure.
    const HWND old = window->IsChild() ? window->parent : kDesktop;
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    // Damage that it holds may show under its new parent.
    windows::detail::NoteDamage();
    if (wasVisible)
        DamageUnder(*window);
    // This has to come before the style and the parent change, while the window still belongs with
    // its old siblings.
    std::erase(SiblingsOf(*window), handle);
    if (parent) {
        // As a child the window has no surface of its own, so the one it had at the top level is
        // given up.
        if (window->hasSurface) {
            if (auto* display = CurrentDisplay())
                display->RemoveSurface(window->SurfaceId());
            window->hasSurface = false;
        }
        if (TheDesktop().active == handle)
            TheDesktop().active = nullptr;
        window->style = (window->style & ~WS_POPUP) | WS_CHILD;
        // A message-only window given a parent becomes an ordinary child, which may take the keyboard.
        window->messageOnly = false;
        window->parent = parent;
        window->owner = nullptr;
        window->state = display::SurfaceState::Normal;
        Find(parent)->children.insert(Find(parent)->children.begin(), handle);
    } else {
        window->style = (window->style & ~WS_CHILD) | WS_POPUP;
        window->parent = nullptr;
        // The window goes in front first and the stacking rules are applied to the list after
        // that. Restacking comes last, when the window has its surface again.
        TheDesktop().topLevels.insert(TheDesktop().topLevels.begin(), handle);
        KeepStackingRules();
        SetupSurface(*window);
        SyncSurface(*window);
        RestackSurfaces();
    }
    if (wasVisible) {
        windows::detail::DamageTree(*window);
        DamageUnder(*window);
    }
    return old;
}

HWND GetAncestor(HWND handle, UINT which)
{
    auto* window = Checked(handle);
    if (!window)
        return nullptr;
    switch (which) {
    case GA_PARENT:
        // Unlike GetParent, this does not give the owner: a top-level window answers with the
        // desktop.
        return window->IsChild() ? window->parent : kDesktop;
    case GA_ROOT:
        return windows::detail::RootOf(*window)->handle;
    case GA_ROOTOWNER: {
        auto* root = windows::detail::RootOf(*window);
        // An owner may itself be a child, so each step goes on to the root of the owner. The climb
        // ends at a window without an owner or whose owner is gone.
        while (root->owner && Find(root->owner))
            root = windows::detail::RootOf(*Find(root->owner));
        return root->handle;
    }
    default:
        return nullptr;
    }
}

HWND GetWindow(HWND handle, UINT which)
{
    if (handle == kDesktop)
        return which == GW_CHILD && !TheDesktop().topLevels.empty() ? TheDesktop().topLevels.front() : nullptr;
    auto* window = Checked(handle);
    if (!window)
        return nullptr;
    if (which == GW_OWNER)
        return window->IsChild() ? nullptr : window->owner;
    if (which == GW_CHILD)
        return window->children.empty() ? nullptr : window->children.front();
    // A message-only window has no place among siblings, so the search below would not find it.
    if (window->messageOnly)
        return nullptr;
    const auto& siblings = SiblingsOf(*window);
    const auto at = std::find(siblings.begin(), siblings.end(), handle);
    switch (which) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        return std::next(at) == siblings.end() ? nullptr : *std::next(at);
    case GW_HWNDPREV:
        return at == siblings.begin() ? nullptr : *std::prev(at);
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND parent)
{
    return GetWindow(parent ? parent : kDesktop, GW_CHILD);
}

// Walks up from the descendant and stops at the first window that is not a child. Ownership
// therefore does not count, and a window is not its own child.
BOOL IsChild(HWND parent, HWND descendant)
{
    auto* window = Find(descendant);
    while (window && window->IsChild()) {
        if (window->parent == parent)
            return TRUE;
        window = Find(window->parent);
    }
    return FALSE;
}

BOOL EnumWindows(WNDENUMPROC visit, LPARAM parameter)
{
    for (HWND handle : windows::detail::TopLevelWindows())
        if (Find(handle) && !visit(handle, parameter))
            return FALSE;
    return TRUE;
}

namespace {

/// False once the visitor has asked to stop. A window that goes during the visit takes its children with it.
bool VisitDescendants(HWND parent, WNDENUMPROC visit, LPARAM parameter)
{
    const auto* window = Find(parent);
    if (!window)
        return true;
    // The visitor may add, remove or reorder children, so the loop runs over a copy of the list.
    // Each child is visited before its own descendants.
    for (HWND child : std::vector<HWND>(window->children)) {
        if (!Find(child))
            continue;
        if (!visit(child, parameter) || !VisitDescendants(child, visit, parameter))
            return false;
    }
    return true;
}

} // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC visit, LPARAM parameter)
{
    if (!Checked(parent) || !visit)
        return FALSE;
    return VisitDescendants(parent, visit, parameter) ? TRUE : FALSE;
}

HWND WindowFromPoint(POINT point)
{
    const display::Point screen{point.x, point.y};
    for (HWND handle : TheDesktop().topLevels) {
        auto* window = Find(handle);
        if (!windows::detail::IsShown(*window) || (window->exStyle & WS_EX_TRANSPARENT)
            || !Covers(*window, window->rect, screen))
            continue;
        // ChildAt would answer null for a window that takes no input, so the window itself is the
        // answer here.
        if (!windows::detail::TakesInput(*window))
            return handle;
        return windows::detail::ChildAt(handle, screen);
    }
    return nullptr;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR title)
{
    for (HWND handle : TheDesktop().topLevels) {
        auto* window = Find(handle);
        // A null class name or title matches anything. The class is compared without regard to
        // case, the title exactly. Remote windows are searched only when no window of this desktop
        // fits.
        if (className
            && windows::detail::FoldedName(className) != windows::detail::FoldedName(window->windowClass->name))
            continue;
        if (title && window->text != title)
            continue;
        return handle;
    }
    return windows::detail::FindRemoteWindow(className, title);
}
