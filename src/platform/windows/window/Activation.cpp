/*
 * Moves activation and keyboard focus between windows, keeping the active window, the focused
 * window and whether the program is active in the shared desktop state. Requests from the program
 * come in through SetActiveWindow and SetFocus, those of the desktop through ActivateFromDesktop,
 * and both end in Activate, which notifies the window losing activation before the one gaining it.
 * The notifications run window procedures on the spot, and these may destroy windows or move the
 * focus again. So handles are looked up again and the state is reread after such calls.
 */
#include "platform/windows/window/Windows.h"

#include "platform/display/Display.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/detail/Desktop.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/input/Input.h"

using windows::detail::Checked;
using windows::detail::CurrentDisplay;
using windows::detail::Find;
using windows::detail::PlaceInZOrder;
using windows::detail::TheDesktop;

namespace {

/// The enabled window that stands for a disabled one, as a modal dialog stands for its owner.
HWND EnabledStandIn(HWND handle)
{
    // A handle without a window comes back unchanged, so the caller has to look it up. With a
    // disabled owner A and a shown, enabled dialog B that A owns, asking for A gives B; with no
    // such dialog the answer is null.
    auto* window = Find(handle);
    if (!window || windows::detail::TakesInput(*window))
        return handle;
    for (HWND candidate : TheDesktop().topLevels) {
        auto* other = Find(candidate);
        if (other->owner == handle && windows::detail::IsShown(*other) && windows::detail::TakesInput(*other))
            return candidate;
    }
    return nullptr;
}

// Only a change of state is announced, and only to top-level windows of the calling thread. The
// flag changes first, so a handler that asks GetForegroundWindow gets the new answer.
void SetAppActive(bool active)
{
    auto& desktop = TheDesktop();
    if (desktop.appActive == active)
        return;
    desktop.appActive = active;
    for (HWND window : windows::detail::TopLevelWindows())
        if (windows::detail::ThreadOf(window) == GetCurrentThreadId())
            windows::detail::CallProcedure(window, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

// Returns the window that was active before, which is null if there was none. If the window is
// active already, at most WM_ACTIVATEAPP goes out.
HWND Activate(HWND handle, WPARAM how, bool tellDisplay)
{
    auto& desktop = TheDesktop();
    const HWND old = desktop.active;
    if (old == handle) {
        SetAppActive(true);
        return old;
    }
    // The old window still counts as active while it handles these two messages.
    if (old && Find(old)) {
        windows::detail::CallProcedure(old, WM_NCACTIVATE, FALSE, 0);
        windows::detail::CallProcedure(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(handle));
    }
    SetAppActive(true);
    desktop.active = handle;
    // Looked up only now, since the handlers above may have destroyed the window.
    auto* window = Find(handle);
    if (!window)
        return old;
    PlaceInZOrder(*window, HWND_TOP);
    if (auto* display = CurrentDisplay(); tellDisplay && display && window->hasSurface)
        display->Focus(window->SurfaceId());
    windows::detail::CallProcedure(handle, WM_NCACTIVATE, TRUE, 0);
    windows::detail::CallProcedure(handle, WM_ACTIVATE, how, reinterpret_cast<LPARAM>(old));
    return old;
}

} // namespace

namespace windows::detail {

// Picks a successor for a window that gives up activation: its owner if visible and enabled,
// otherwise the first suitable top-level window of this thread. Without one, both the active
// window and the focus become null.
void ActivateAnother(HWND leaving)
{
    auto* window = Find(leaving);
    HWND next = nullptr;
    if (window && window->owner && Find(window->owner) && IsWindowVisible(window->owner)
        && IsWindowEnabled(window->owner))
        next = window->owner;
    for (HWND candidate : TheDesktop().topLevels) {
        if (next)
            break;
        auto* other = Find(candidate);
        if (candidate != leaving && other->thread == GetCurrentThreadId() && windows::detail::IsShown(*other)
            && windows::detail::TakesInput(*other) && !(other->exStyle & WS_EX_NOACTIVATE))
            next = candidate;
    }
    if (next) {
        SetActiveWindow(next);
        return;
    }
    auto& desktop = TheDesktop();
    if (desktop.active)
        windows::detail::CallProcedure(desktop.active, WM_ACTIVATE, WA_INACTIVE, 0);
    desktop.active = nullptr;
    SetFocus(nullptr);
}

void ActivateFromDesktop(HWND handle)
{
    // Null means that the desktop's focus left the program. The active window hears of it first,
    // then the program flag falls, and the focus goes last.
    if (!handle) {
        auto& desktop = TheDesktop();
        if (desktop.active) {
            CallProcedure(desktop.active, WM_NCACTIVATE, FALSE, 0);
            CallProcedure(desktop.active, WM_ACTIVATE, WA_INACTIVE, 0);
        }
        desktop.active = nullptr;
        SetAppActive(false);
        SetFocus(nullptr);
        return;
    }
    // The desktop may name a window that is gone already, as a menu that closed before its focus event came.
    const HWND standIn = EnabledStandIn(handle);
    const auto* window = standIn ? Find(standIn) : nullptr;
    if (!window || (window->exStyle & WS_EX_NOACTIVATE))
        return;
    Activate(standIn, WA_ACTIVE, true);
}

} // namespace windows::detail

HWND GetActiveWindow()
{
    return TheDesktop().active;
}

// A child handle activates its root. Null means refusal, but also success when no window was
// active before, so callers compare the active window afterwards.
HWND SetActiveWindow(HWND handle)
{
    auto* window = Checked(handle);
    if (!window || window->messageOnly)
        return nullptr;
    const HWND root = windows::detail::RootOf(*window)->handle;
    if (!windows::detail::TakesInput(*Find(root)))
        return nullptr;
    return Activate(root, WA_ACTIVE, true);
}

HWND GetForegroundWindow()
{
    return TheDesktop().appActive ? TheDesktop().active : nullptr;
}

BOOL SetForegroundWindow(HWND handle)
{
    // The second test catches a success that SetActiveWindow reported as null because nothing was
    // active before.
    return SetActiveWindow(handle) || GetActiveWindow() == GetAncestor(handle, GA_ROOT) ? TRUE : FALSE;
}

HWND GetFocus()
{
    return TheDesktop().focus;
}

// Focus lies only inside the active root, so the root is activated first, and a failure there
// leaves the focus unset.
HWND SetFocus(HWND handle)
{
    auto& desktop = TheDesktop();
    const HWND old = desktop.focus;
    if (handle) {
        auto* window = Checked(handle);
        if (!window || !windows::detail::TakesInput(*window) || window->messageOnly)
            return nullptr;
        const HWND root = windows::detail::RootOf(*window)->handle;
        if (desktop.active != root) {
            SetActiveWindow(root);
            if (desktop.active != root)
                return nullptr;
        }
    }
    if (desktop.focus == handle)
        return old;
    // Reread instead of using `old`, because activation above may already have moved the focus, as
    // the default WM_ACTIVATE handling does.
    const HWND leaving = desktop.focus;
    desktop.focus = handle;
    if (leaving && Find(leaving))
        windows::detail::CallProcedure(leaving, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
    // The WM_KILLFOCUS handler may have set another focus; this window is then not told that it
    // has it.
    if (handle && desktop.focus == handle)
        windows::detail::CallProcedure(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(leaving), 0);
    return old;
}

// Returns whether the window was disabled before, not whether the call succeeded.
BOOL EnableWindow(HWND handle, BOOL enable)
{
    auto* window = Checked(handle);
    if (!window)
        return FALSE;
    const BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    // Already in the wanted state: enable 0 on a disabled window compares false with false and
    // returns TRUE without a message.
    if (static_cast<bool>(enable) == !wasDisabled)
        return wasDisabled;
    if (enable) {
        window->style &= ~WS_DISABLED;
    } else {
        window->style |= WS_DISABLED;
        // A disabled window must not keep focus or mouse capture, nor may its descendants. The
        // style bit is set before, so handlers that run here already find it disabled.
        if (GetFocus() && (GetFocus() == handle || IsChild(handle, GetFocus())))
            SetFocus(nullptr);
        if (GetCapture() && (GetCapture() == handle || IsChild(handle, GetCapture())))
            ReleaseCapture();
    }
    windows::detail::CallProcedure(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Looks only at the window's own style bit, so an enabled child of a disabled parent answers TRUE.
BOOL IsWindowEnabled(HWND handle)
{
    auto* window = Find(handle);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}
