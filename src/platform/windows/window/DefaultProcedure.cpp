/*
 * Gives the standard answer to messages that a window procedure does not handle itself. Many
 * answers start further work: a system command becomes WM_CLOSE or a change of show state, a
 * finished position change becomes WM_MOVE and WM_SIZE, and activation becomes a focus change.
 * Since these steps run window procedures again, a window may be gone when one returns. A handle
 * without a window gets 0.
 */
#include "platform/windows/window/Windows.h"

#include "platform/windows/detail/Desktop.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/input/Cursors.h"
#include "platform/windows/window/Painting.h"

#include <algorithm>

using windows::detail::Find;
using windows::detail::SyncSurface;
using windows::detail::Window;

namespace {

// The parent is asked before the child's own class cursor is used, and a TRUE from it ends the
// search. If the parent also relies on this default, the question climbs further up.
LRESULT DefaultSetCursor(HWND handle, LPARAM lParam)
{
    auto* window = Find(handle);
    if (!window)
        return FALSE;
    if (window->IsChild() && SendMessageW(window->parent, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), lParam))
        return TRUE;
    // The hit code is the signed low word, so negative codes keep their sign in the comparison.
    const auto hit = static_cast<SHORT>(LOWORD(static_cast<ULONG_PTR>(lParam)));
    if (hit != HTCLIENT)
        return FALSE;
    if (window->windowClass->info.hCursor) {
        SetCursor(window->windowClass->info.hCursor);
        return TRUE;
    }
    return FALSE;
}

// The point comes in screen coordinates, so the client rectangle is moved to its place on the
// screen before the test. Anything outside it is HTNOWHERE; no frame parts are told apart.
LRESULT DefaultHitTest(HWND handle, LPARAM lParam)
{
    auto* window = Find(handle);
    if (!window)
        return HTNOWHERE;
    const display::Point point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const auto origin = windows::detail::ClientOriginOnScreen(*window);
    return windows::detail::ClientRect(*window).MovedTo(origin).Contains(point) ? HTCLIENT : HTNOWHERE;
}

LRESULT DefaultText(Window& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETTEXTLENGTH)
        return static_cast<LRESULT>(window.text.size());
    if (message == WM_SETTEXT) {
        window.text = lParam ? std::u16string(reinterpret_cast<LPCWSTR>(lParam)) : std::u16string();
        SyncSurface(window);
        return TRUE;
    }
    auto* buffer = reinterpret_cast<LPWSTR>(lParam);
    // The capacity counts the closing zero. For the text "Save as" and a capacity of 5, four
    // characters and the zero are written and 4 is returned.
    const auto capacity = static_cast<std::size_t>(wParam);
    if (!buffer || capacity == 0)
        return 0;
    const auto length = std::min(window.text.size(), capacity - 1);
    std::copy_n(window.text.data(), length, buffer);
    buffer[length] = 0;
    return static_cast<LRESULT>(length);
}

LRESULT DefaultSysCommand(HWND handle, WPARAM command)
{
    // The low four bits are not part of the command: 0xF063 is handled as 0xF060, which is
    // SC_CLOSE.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
        // Sent as a message rather than destroying the window here, so that its procedure can
        // still refuse to close.
        return SendMessageW(handle, WM_CLOSE, 0, 0);
    case SC_MINIMIZE:
        ShowWindow(handle, SW_MINIMIZE);
        return 0;
    case SC_MAXIMIZE:
        ShowWindow(handle, SW_MAXIMIZE);
        return 0;
    case SC_RESTORE:
        ShowWindow(handle, SW_RESTORE);
        return 0;
    default:
        return 0;
    }
}

// Turns one position change into WM_MOVE and WM_SIZE, leaving out the one whose flag says that
// nothing changed. A child's position is relative to its parent, that of a top-level window to the
// screen.
void DefaultPositionChanged(Window& window, const WINDOWPOS& position)
{
    const HWND handle = window.handle;
    if (!(position.flags & SWP_NOMOVE)) {
        auto origin = windows::detail::ClientOriginOnScreen(window);
        if (window.IsChild())
            origin = window.rect.Origin();
        windows::detail::CallProcedure(handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    }
    // WM_MOVE may have destroyed the window, so the `window` reference must not be used past this
    // point.
    auto* still = Find(handle);
    if (!still || (position.flags & SWP_NOSIZE))
        return;
    const auto client = windows::detail::ClientRect(*still);
    const WPARAM kind = still->state == display::SurfaceState::Minimized   ? SIZE_MINIMIZED
                        : still->state == display::SurfaceState::Maximized ? SIZE_MAXIMIZED
                                                                           : SIZE_RESTORED;
    // Width goes in the low word and height in the high word: 800 by 600 packs as 0x02580320.
    windows::detail::CallProcedure(handle, WM_SIZE, kind, MAKELPARAM(client.width, client.height));
}

} // namespace

LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* window = Find(handle);
    if (!window)
        return 0;
    switch (message) {
    // These ask for consent. FALSE to WM_NCCREATE, for instance, would make the creation of the
    // window fail.
    case WM_NCCREATE:
    case WM_NCACTIVATE:
    case WM_QUERYENDSESSION:
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_NCHITTEST:
        return DefaultHitTest(handle, lParam);
    case WM_SETCURSOR:
        return DefaultSetCursor(handle, lParam);
    // The parent may decide for its child; 0 from it counts as no answer.
    case WM_MOUSEACTIVATE:
        if (window->IsChild())
            if (const auto answer = SendMessageW(window->parent, WM_MOUSEACTIVATE, wParam, lParam))
                return answer;
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        // Focus that already lies in the window or a descendant stays there, and a minimized
        // window takes none.
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic(handle)
            && !(GetFocus() && (GetFocus() == handle || IsChild(handle, GetFocus()))))
            SetFocus(handle);
        return 0;
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        return DefaultText(*window, message, wParam, lParam);
    case WM_SYSCOMMAND:
        return DefaultSysCommand(handle, wParam);
    case WM_WINDOWPOSCHANGED:
        if (lParam)
            DefaultPositionChanged(*window, *reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    // Painting nothing still clears the damage. Without this pair WM_PAINT would be found again at
    // every look.
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    default:
        return 0;
    }
}

// A null procedure answers 0 instead of being called.
LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}
