/*
 * Implements the Win32 window calls over one table of windows in this process. Top-level windows
 * have a surface at the display layer, while children live inside their parent's client area. A
 * change is recorded in the Window object, passed on to the surface, noted as damage for a later
 * paint and told to the window's procedure by messages. Those messages run application code at
 * once, which may destroy the window, so a Window pointer holds only until the next message and
 * the handle is what lasts. QueueLock() guards the table, because other threads keep message-only
 * windows in it.
 */
#include "platform/windows/Windows.h"

#include "platform/display/Display.h"
#include "platform/windows/Cursors.h"
#include "platform/windows/Input.h"
#include "platform/windows/Painting.h"
#include "platform/windows/Regions.h"
#include "platform/windows/Synchronization.h"
#include "platform/windows/System.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/RemoteDesktop.h"
#include "platform/windows/detail/ThreadQueue.h"
#include "platform/windows/detail/Window.h"

#include <algorithm>
#include <cstring>
#include <optional>

using windows::detail::Checked;
using windows::detail::Find;
using windows::detail::QueueLock;
using windows::detail::Window;

namespace {

// No Window object stands behind this handle, so Find() answers null for it and the calls that
// accept the desktop compare against it first.
const HWND kDesktop = reinterpret_cast<HWND>(0x10);
constexpr display::Rect kDefaultRect{64, 64, 640, 480};

// Message-only windows are in `windows` alone. `topLevels` and the children lists hold handles,
// and code that walks them dereferences Find() unchecked, so a handle must leave its list before
// its entry leaves the map.
struct Desktop {
    std::map<HWND, std::unique_ptr<Window>> windows;
    std::vector<HWND> topLevels; // Front to back.
    // Counts up by 0x10 before each use, so the first window gets 0x10010. Handles are not reused,
    // and a stale one finds nothing rather than a newer window.
    std::uintptr_t nextHandle = 0x10000;
    // A root window or null; the focus lies in its tree, since SetFocus() activates the root
    // before it moves the focus.
    HWND active = nullptr;
    HWND focus = nullptr;
    // Kept apart from `active`, so that GetForegroundWindow() can answer null while another
    // program is in front.
    bool appActive = false;
};

Desktop& TheDesktop()
{
    static Desktop desktop;
    return desktop;
}

display::Display* CurrentDisplay()
{
    return display::Display::Current();
}

// WS_CAPTION is made of two bits, and a window with just one of them has a border but no caption,
// hence the comparison with the full mask. Without a display the height is 0.
int CaptionHeight(const Window& window)
{
    if (window.IsChild() || window.messageOnly || !(window.style & WS_CAPTION)
        || (window.style & WS_CAPTION) != WS_CAPTION)
        return 0;
    const auto* display = CurrentDisplay();
    return display ? display->CaptionHeight() : 0;
}

RECT ToRECT(const display::Rect& rect)
{
    return {rect.x, rect.y, rect.Right(), rect.Bottom()};
}

// A RECT holds edges and a display rect holds a size: {64, 64, 704, 544} becomes {64, 64, 640,
// 480}.
display::Rect FromRECT(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

/// A property in a window's list, with the window that holds it.
struct FoundProperty {
    Window* window;
    decltype(Window::properties)::iterator at;
};

/// The window's property under `name`; none where the window is gone, the name is null or the window has no such
/// property.
std::optional<FoundProperty> FindProperty(HWND handle, LPCWSTR name)
{
    auto* window = Find(handle);
    if (!window || !name)
        return std::nullopt;
    const auto found = window->properties.find(name);
    if (found == window->properties.end())
        return std::nullopt;
    return FoundProperty{window, found};
}

// The list is ordered front to back in both cases. It is chosen by the window's present parent, so
// code that changes the parent must take the window out of its old list first.
std::vector<HWND>& SiblingsOf(Window& window)
{
    if (window.IsChild())
        return Find(window.parent)->children;
    return TheDesktop().topLevels;
}

display::SurfaceKind KindOf(const Window& window)
{
    if ((window.style & WS_POPUP) && (window.exStyle & WS_EX_NOACTIVATE))
        return display::SurfaceKind::Popup;
    if (window.exStyle & WS_EX_TOOLWINDOW)
        return display::SurfaceKind::Tool;
    return display::SurfaceKind::Main;
}

// Asks the window's procedure, which may destroy the window; callers that go on using it look it
// up again. Windows without a sizing frame are not asked and have no minimum.
display::Point MinimumTrackSize(Window& window)
{
    if (!(window.style & WS_THICKFRAME))
        return {};
    MINMAXINFO info;
    windows::detail::CallProcedure(window.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return {info.ptMinTrackSize.x, info.ptMinTrackSize.y};
}

/// Tells the display what the window now is.
void SyncSurface(Window& window)
{
    auto* display = CurrentDisplay();
    if (!window.hasSurface || !display)
        return;
    // A surface that the display no longer knows is passed over.
    auto* surface = display->FindSurface(window.SurfaceId());
    if (!surface)
        return;
    const int caption = CaptionHeight(window);
    auto properties = surface->Properties();
    const auto oldBounds = properties.bounds;
    // The display draws the caption outside the surface, while the window's rect includes it. With
    // a caption of 30, a window at {64, 64, 640, 480} has a surface at {64, 94, 640, 450}.
    properties.bounds = {window.rect.x, window.rect.y + caption, window.rect.width, window.rect.height - caption};
    properties.title = window.text;
    properties.visible = (window.style & WS_VISIBLE) != 0;
    properties.captioned = caption > 0;
    properties.resizable = (window.style & WS_THICKFRAME) != 0;
    properties.closable = (window.style & WS_SYSMENU) != 0;
    properties.minimizable = (window.style & WS_MINIMIZEBOX) != 0;
    properties.maximizable = (window.style & WS_MAXIMIZEBOX) != 0;
    // A window shown while its owner is disabled holds it, as a modal dialog does.
    const auto* owner = Find(window.owner);
    properties.modal = owner && !windows::detail::TakesInput(*owner);
    properties.takesMouse = !(window.exStyle & WS_EX_TRANSPARENT);
    properties.state = window.state;
    // The window counts its caption in the minimum and the surface does not: 200 with a caption of
    // 30 becomes 170, and never less than 0.
    properties.minimumSize = {window.minimumSize.x, std::max(0, window.minimumSize.y - caption)};
    // An alpha of 51 gives 0.2. Windows without WS_EX_LAYERED are opaque whatever alpha they hold.
    properties.opacity = (window.exStyle & WS_EX_LAYERED) ? window.alpha / 255.0 : 1.0;
    // The old shape is dropped first, so a window whose shape was removed becomes a plain
    // rectangle again. A shape is measured from the window's corner and moves up by the caption to
    // be measured from the surface's.
    properties.shape.reset();
    if (const auto* shape = windows::WindowShapeOf(window.handle))
        properties.shape = shape->MovedBy({0, -caption});
    surface->SetProperties(properties);
    // A surface of another size needs all its content painted again; a mere move keeps it.
    if (!properties.bounds.HasSizeOf(oldBounds))
        windows::detail::DamageTree(window);
}

void RestackSurfaces()
{
    auto* display = CurrentDisplay();
    if (!display)
        return;
    // The display wants the order from back to front, the reverse of `topLevels`.
    std::vector<display::SurfaceId> backToFront;
    for (auto it = TheDesktop().topLevels.rbegin(); it != TheDesktop().topLevels.rend(); ++it)
        if (auto* window = Find(*it); window && window->hasSurface)
            backToFront.push_back(window->SurfaceId());
    display->Restack(backToFront);
}

/// Topmost windows stay in front of the others, and owned windows in front of their owners.
void KeepStackingRules()
{
    auto& order = TheDesktop().topLevels;
    // The partition is stable, so windows keep their order within the topmost group and within the
    // rest.
    std::stable_partition(order.begin(), order.end(),
                          [](HWND handle) { return (Find(handle)->exStyle & WS_EX_TOPMOST) != 0; });
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto* window = Find(order[i]);
        if (!window->owner)
            continue;
        const auto owner = std::find(order.begin(), order.end(), window->owner);
        // The owner is in front of the window it owns, which then moves to the place just before
        // its owner: [owner, other, owned] becomes [owned, owner, other]. The erase and the insert
        // leave the places after i as they were, so the loop can go on.
        if (owner != order.end() && owner < order.begin() + static_cast<std::ptrdiff_t>(i)) {
            const HWND moved = order[i];
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(i));
            order.insert(std::find(order.begin(), order.end(), window->owner), moved);
        }
    }
}

// Moves the window within its sibling list and, for a top-level window, passes the new order to
// the display. The special values HWND_TOPMOST and HWND_NOTOPMOST also change the style bit on
// which KeepStackingRules() sorts.
void PlaceInZOrder(Window& window, HWND insertAfter)
{
    auto& siblings = SiblingsOf(window);
    std::erase(siblings, window.handle);
    if (insertAfter == HWND_TOPMOST)
        window.exStyle |= WS_EX_TOPMOST;
    else if (insertAfter == HWND_NOTOPMOST)
        window.exStyle &= ~WS_EX_TOPMOST;
    auto position = siblings.begin();
    if (insertAfter == HWND_BOTTOM)
        position = siblings.end();
    else if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
        // The window goes directly behind `insertAfter`. A handle that is not among the siblings
        // puts it in front.
        const auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
        position = after == siblings.end() ? siblings.begin() : std::next(after);
    }
    siblings.insert(position, window.handle);
    if (!window.IsChild()) {
        // Corrects a place that breaks the rules: with T topmost, moving B to the top of [T, A, B]
        // gives [B, T, A] at first and [T, B, A] after this.
        KeepStackingRules();
        RestackSurfaces();
    }
}

/// What the window covered in its parent, or all of it for a top-level window, needs paint again.
void DamageUnder(Window& window)
{
    if (!window.IsChild())
        return;
    auto* parent = Find(window.parent);
    windows::detail::NoteDamage();
    parent->damage |= display::Region(window.rect);
    // Damage must stay inside the parent's client area, and a child may reach beyond it. A child
    // at {-10, 0, 50, 20} damages only {0, 0, 40, 20}.
    parent->damage &= display::Region(windows::detail::ClientRect(*parent));
}

// Reports the rect that the window has now. The flags say which parts did not change, and
// DefaultPositionChanged() leaves out WM_MOVE or WM_SIZE by them.
void SendWindowPosChanged(Window& window, UINT flags)
{
    WINDOWPOS position{window.handle,      nullptr, window.rect.x, window.rect.y, window.rect.width,
                       window.rect.height, flags};
    windows::detail::CallProcedure(window.handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

// The monitor under the window's centre decides, so a window across two monitors goes to the one
// with its middle. With the centre on none, the first monitor is taken; with no monitor or
// display, the window's own rect comes back and maximizing does not resize it.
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

void ActivateAnother(HWND leaving);

void Hide(Window& window)
{
    if (!(window.style & WS_VISIBLE))
        return;
    // Sent while the style bit is still set, so the procedure sees a window that is still visible.
    windows::detail::CallProcedure(window.handle, WM_SHOWWINDOW, FALSE, 0);
    window.style &= ~WS_VISIBLE;
    DamageUnder(window);
    SyncSurface(window);
    // The focus must not stay in a hidden tree. A child hands it to its parent; after a top-level
    // window nobody has it until another window is activated.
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
    // All of the tree is marked for paint, whatever damage it held while hidden.
    windows::detail::DamageTree(window);
    DamageUnder(window);
    SyncSurface(window);
}

// Picks the successor of a window that goes away: its owner if that is visible and enabled, else
// the frontmost shown and enabled window of this thread that accepts activation.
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
    // No window can follow, so the leaving one is told directly, with no successor in lParam, and
    // both active window and focus are cleared.
    if (desktop.active)
        windows::detail::CallProcedure(desktop.active, WM_ACTIVATE, WA_INACTIVE, 0);
    desktop.active = nullptr;
    SetFocus(nullptr);
}

/// The enabled window that stands for a disabled one, as a modal dialog stands for its owner.
HWND EnabledStandIn(HWND handle)
{
    auto* window = Find(handle);
    // A handle with no window is given back unchanged, so the caller still has to look the result
    // up.
    if (!window || windows::detail::TakesInput(*window))
        return handle;
    for (HWND candidate : TheDesktop().topLevels) {
        auto* other = Find(candidate);
        if (other->owner == handle && windows::detail::IsShown(*other) && windows::detail::TakesInput(*other))
            return candidate;
    }
    // Nothing stands in for the disabled window, and the caller activates nothing.
    return nullptr;
}

void SetAppActive(bool active)
{
    auto& desktop = TheDesktop();
    if (desktop.appActive == active)
        return;
    // Set before the messages go out, so a handler that calls back in here returns at once and
    // already sees the new state.
    desktop.appActive = active;
    // Walks a copy, since a WM_ACTIVATEAPP handler may create or destroy windows. ThreadOf()
    // answers 0 for one that has gone, which leaves it out.
    for (HWND window : windows::detail::TopLevelWindows())
        if (windows::detail::ThreadOf(window) == GetCurrentThreadId())
            windows::detail::CallProcedure(window, WM_ACTIVATEAPP, active ? TRUE : FALSE, 0);
}

// Expects a root window and returns the one active before, null if there was none. The old window
// hears of the change first; then come the stacking order, the display's focus and the messages to
// the new window.
HWND Activate(HWND handle, WPARAM how, bool tellDisplay)
{
    auto& desktop = TheDesktop();
    const HWND old = desktop.active;
    if (old == handle) {
        // The window may have stayed active here while another program was in front, so the
        // application still has to be told that it is back.
        SetAppActive(true);
        return old;
    }
    if (old && Find(old)) {
        windows::detail::CallProcedure(old, WM_NCACTIVATE, FALSE, 0);
        windows::detail::CallProcedure(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(handle));
    }
    SetAppActive(true);
    // Must be set before WM_ACTIVATE is sent: the default handler calls SetFocus(), which would
    // start another activation if the root were not the active window yet.
    desktop.active = handle;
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

// Parents hear WM_DESTROY before their children, and every window still exists at that time. The
// list of children is copied because a handler may destroy some of them.
void SendDestroy(HWND handle)
{
    windows::detail::CallProcedure(handle, WM_DESTROY, 0, 0);
    auto* window = Find(handle);
    if (!window)
        return;
    for (HWND child : std::vector<HWND>(window->children))
        SendDestroy(child);
}

// Takes out what still waits for the window, so that no message or timer is delivered to a handle
// that is gone. The queue may itself be gone if its thread has ended.
void PurgeQueue(HWND handle, DWORD thread)
{
    const std::lock_guard lock(QueueLock());
    const auto queue = windows::detail::QueueOf(thread);
    if (!queue)
        return;
    const auto forWindow = [handle](const MSG& message) { return message.hwnd == handle; };
    std::erase_if(queue->posted, forWindow);
    std::erase_if(queue->input, forWindow);
    std::erase_if(queue->timers, [handle](const windows::detail::Timer& timer) { return timer.window == handle; });
}

// Ends the window after SendDestroy(): children go first, so WM_NCDESTROY travels from the bottom
// up, and a child can still find its parent when it leaves that parent's list.
void Forget(HWND handle)
{
    auto* window = Find(handle);
    if (!window)
        return;
    for (HWND child : std::vector<HWND>(window->children))
        Forget(child);
    windows::detail::CallProcedure(handle, WM_NCDESTROY, 0, 0);
    // The WM_NCDESTROY handler may have changed the table, so the pointer from before is not used
    // again.
    window = Find(handle);
    if (!window)
        return;
    if (window->hasSurface)
        if (auto* display = CurrentDisplay())
            display->RemoveSurface(window->SurfaceId());
    // Takes QueueLock() itself and gives it back before the lock below is taken.
    PurgeQueue(handle, window->thread);
    auto& desktop = TheDesktop();
    if (window->IsChild()) {
        if (auto* parent = Find(window->parent))
            std::erase(parent->children, handle);
    } else {
        std::erase(desktop.topLevels, handle);
    }
    if (desktop.active == handle)
        desktop.active = nullptr;
    if (desktop.focus == handle)
        desktop.focus = nullptr;
    // Held for the removal from the map alone, after the handle has left the lists and the
    // desktop's own fields.
    const std::lock_guard lock(QueueLock());
    desktop.windows.erase(handle);
}

void ApplyPosition(Window& window, const WINDOWPOS& position)
{
    const auto oldRect = window.rect;
    if (!(position.flags & SWP_NOMOVE)) {
        window.rect.x = position.x;
        window.rect.y = position.y;
    }
    if (!(position.flags & SWP_NOSIZE)) {
        // Negative sizes become 0: a width of -5 gives an empty window, not an inverted rect.
        window.rect.width = std::max(0, position.cx);
        window.rect.height = std::max(0, position.cy);
    }
    // A hidden window needs no damage here, because Show() marks the whole tree later.
    if (window.rect == oldRect || !(window.style & WS_VISIBLE))
        return;
    if (window.IsChild()) {
        auto* parent = Find(window.parent);
        windows::detail::NoteDamage();
        // The place that the child left shows its parent again. The new place is covered by the
        // child, whose own tree is damaged below.
        parent->damage |= display::Region(oldRect);
        parent->damage &= display::Region(windows::detail::ClientRect(*parent));
    }
    // A top-level window that only moves keeps its surface's content, so it is not painted again.
    if (!window.rect.HasSizeOf(oldRect) || window.IsChild())
        windows::detail::DamageTree(window);
}

LRESULT DefaultSetCursor(HWND handle, LPARAM lParam)
{
    auto* window = Find(handle);
    if (!window)
        return FALSE;
    // Parents decide first, up to the root, and an answer other than 0 means that the cursor is
    // set already. Only then does the window's class have a say.
    if (window->IsChild() && SendMessageW(window->parent, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), lParam))
        return TRUE;
    // Hit codes can be negative and fill 16 bits in lParam, so the sign has to be restored: 0xFFFF
    // is HTTRANSPARENT, which is -1.
    const auto hit = static_cast<SHORT>(LOWORD(static_cast<ULONG_PTR>(lParam)));
    if (hit != HTCLIENT)
        return FALSE;
    if (window->windowClass->info.hCursor) {
        SetCursor(window->windowClass->info.hCursor);
        return TRUE;
    }
    return FALSE;
}

LRESULT DefaultHitTest(HWND handle, LPARAM lParam)
{
    auto* window = Find(handle);
    if (!window)
        return HTNOWHERE;
    // The macros keep the sign, which matters on a monitor left of or above the main one, where
    // screen coordinates are negative.
    const display::Point point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const auto origin = windows::detail::ClientOriginOnScreen(*window);
    return windows::detail::ClientRect(*window).MovedTo(origin).Contains(point) ? HTCLIENT : HTNOWHERE;
}

LRESULT DefaultText(Window& window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GETTEXTLENGTH)
        return static_cast<LRESULT>(window.text.size());
    if (message == WM_SETTEXT) {
        // A null pointer means empty text. The window keeps its own copy, so the caller's buffer
        // need not outlive the message.
        window.text = lParam ? std::u16string(reinterpret_cast<LPCWSTR>(lParam)) : std::u16string();
        SyncSurface(window);
        return TRUE;
    }
    auto* buffer = reinterpret_cast<LPWSTR>(lParam);
    const auto capacity = static_cast<std::size_t>(wParam);
    if (!buffer || capacity == 0)
        return 0;
    // The capacity counts the closing zero: "Hello" into a buffer of 4 copies "Hel", ends it and
    // returns 3.
    const auto length = std::min(window.text.size(), capacity - 1);
    std::copy_n(window.text.data(), length, buffer);
    buffer[length] = 0;
    return static_cast<LRESULT>(length);
}

LRESULT DefaultSysCommand(HWND handle, WPARAM command)
{
    // The low four bits of a system command carry other information, so 0xF063 counts as SC_CLOSE,
    // 0xF060.
    switch (command & 0xFFF0) {
    case SC_CLOSE:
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

void DefaultPositionChanged(Window& window, const WINDOWPOS& position)
{
    const HWND handle = window.handle;
    if (!(position.flags & SWP_NOMOVE)) {
        // WM_MOVE names the client area's corner: on the screen for a top-level window, but within
        // the parent's client area for a child.
        auto origin = windows::detail::ClientOriginOnScreen(window);
        if (window.IsChild())
            origin = window.rect.Origin();
        windows::detail::CallProcedure(handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    }
    // The WM_MOVE handler may have destroyed the window or changed it, so size and state are read
    // afresh for WM_SIZE.
    auto* still = Find(handle);
    if (!still || (position.flags & SWP_NOSIZE))
        return;
    const auto client = windows::detail::ClientRect(*still);
    const WPARAM kind = still->state == display::SurfaceState::Minimized   ? SIZE_MINIMIZED
                        : still->state == display::SurfaceState::Maximized ? SIZE_MAXIMIZED
                                                                           : SIZE_RESTORED;
    windows::detail::CallProcedure(handle, WM_SIZE, kind, MAKELPARAM(client.width, client.height));
}

// Children and message-only windows need no surface, and that counts as success. False means that
// there is no display to make one.
bool SetupSurface(Window& window)
{
    if (window.IsChild() || window.messageOnly)
        return true;
    auto* display = CurrentDisplay();
    if (!display)
        return false;
    auto* owner = Find(window.owner);
    // The owner's surface goes along so that the display can keep the two together; an owner
    // without one counts as none.
    display->AddSurface(window.SurfaceId(),
                        {KindOf(window), owner && owner->hasSurface ? owner->SurfaceId() : display::kNoSurface});
    window.hasSurface = true;
    return true;
}

// CW_USEDEFAULT for x also replaces y, and for the width also the height. A top-level window asked
// for at (CW_USEDEFAULT, 10) with 300 by 200 starts at {64, 64, 300, 200}; a child gets zeros
// instead of the defaults.
display::Rect InitialRect(int x, int y, int width, int height, bool child)
{
    display::Rect rect{x, y, width, height};
    if (x == CW_USEDEFAULT)
        rect.x = rect.y = child ? 0 : kDefaultRect.x;
    if (width == CW_USEDEFAULT) {
        rect.width = child ? 0 : kDefaultRect.width;
        rect.height = child ? 0 : kDefaultRect.height;
    }
    rect.width = std::max(0, rect.width);
    rect.height = std::max(0, rect.height);
    return rect;
}

} // namespace

namespace {

/// The window of a handle, for a caller that holds QueueLock(): other threads add and remove message windows.
Window* FindLocked(HWND handle)
{
    auto& windows = TheDesktop().windows;
    const auto found = windows.find(handle);
    return found == windows.end() ? nullptr : found->second.get();
}

/// Whether a point of the screen falls on the window, its shape considered.
bool Covers(const Window& window, display::Rect onScreen, display::Point point)
{
    if (!onScreen.Contains(point))
        return false;
    const auto* shape = windows::WindowShapeOf(window.handle);
    // A shape is measured from the window's own corner, so the screen point is made relative
    // before the test.
    return !shape || shape->Contains(point - onScreen.Origin());
}

} // namespace

namespace windows::detail {

// The lock covers the lookup and not the use of the result: the pointer is good until the window
// is forgotten. Code that already holds the lock uses FindLocked().
Window* Find(HWND handle)
{
    if (!handle)
        return nullptr;
    const std::lock_guard lock(QueueLock());
    return FindLocked(handle);
}

Window* Checked(HWND handle)
{
    auto* window = Find(handle);
    if (!window)
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return window;
}

DWORD ThreadOf(HWND handle)
{
    const std::lock_guard lock(QueueLock());
    const auto* window = FindLocked(handle);
    return window ? window->thread : 0;
}

// Calls the procedure directly on the calling thread, with no queue in between. A window that has
// gone answers 0, so callers may send to a handle that an earlier message destroyed.
LRESULT CallProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* window = Find(handle);
    if (!window || !window->procedure)
        return 0;
    return window->procedure(handle, message, wParam, lParam);
}

// The caller must hold QueueLock(). A null filter passes everything, -1 passes only messages that
// belong to no window, and other filters pass messages for that window and its descendants.
bool PassesWindowFilter(HWND filter, HWND window)
{
    if (!filter)
        return true;
    if (filter == reinterpret_cast<HWND>(-1))
        return window == nullptr;
    for (const auto* inside = FindLocked(window); inside;
         inside = inside->IsChild() ? FindLocked(inside->parent) : nullptr)
        if (inside->handle == filter)
            return true;
    return false;
}

// Climbs parents and not owners, so a dialog is its own root. GetAncestor() with GA_ROOTOWNER goes
// on through the owners.
Window* RootOf(Window& window)
{
    auto* root = &window;
    while (root->IsChild())
        root = Find(root->parent);
    return root;
}

// Adds up the origins of the children on the way: a child at {10, 20} inside a child at {5, 5}
// gives {15, 25}. The root's caption does not count, since the offset starts at its client area.
display::Point ClientOffsetInRoot(const Window& window)
{
    if (!window.IsChild())
        return {};
    return ClientOffsetInRoot(*Find(window.parent)) + window.rect.Origin();
}

display::Point ClientOriginOnScreen(const Window& window)
{
    if (window.IsChild())
        return ClientOriginOnScreen(*Find(window.parent)) + window.rect.Origin();
    // Only the root adds its caption. For a root at {64, 64} with a caption of 30 the client area
    // starts at {64, 94}, and that of its child at {10, 10} starts at {74, 104}.
    return window.rect.Origin() + display::Point{0, CaptionHeight(window)};
}

// The client area takes the full width and all the height below the caption. A window lower than
// its caption has an empty one, not a negative one.
display::Rect ClientRect(const Window& window)
{
    return {0, 0, window.rect.width, std::max(0, window.rect.height - CaptionHeight(window))};
}

// True if the window and all its ancestors have WS_VISIBLE and the root is not minimized.
bool IsShown(const Window& window)
{
    if (!(window.style & WS_VISIBLE))
        return false;
    if (!window.IsChild())
        return window.state != display::SurfaceState::Minimized;
    return IsShown(*Find(window.parent));
}

// A disabled ancestor disables the whole tree beneath it, whatever the children's own bits say;
// IsWindowEnabled() looks at the own bit only.
bool TakesInput(const Window& window)
{
    if (window.style & WS_DISABLED)
        return false;
    return !window.IsChild() || TakesInput(*Find(window.parent));
}

// The part of the client area, in its own coordinates, that neither its children nor siblings in
// front cover, with each ancestor cutting off what lies outside it.
display::Region VisibleArea(const Window& window)
{
    if (!IsShown(window))
        return {};
    display::Region area(ClientRect(window));
    for (HWND handle : window.children)
        if (const auto* child = Find(handle); child->style & WS_VISIBLE)
            area -= display::Region(child->rect);
    const Window* level = &window;
    display::Point offset; // From the level's client area to the window's.
    while (level->IsChild()) {
        const auto* parent = Find(level->parent);
        offset = offset + level->rect.Origin();
        // The parent's area is brought into the window's coordinates: for a child at {10, 10}, a
        // client area of 100 by 100 becomes {-10, -10, 100, 100}.
        area &= display::Region(ClientRect(*parent).MovedBy(-offset));
        for (HWND sibling : parent->children) {
            // Siblings are listed front to back, so those from here on lie behind and cover
            // nothing.
            if (sibling == level->handle)
                break;
            if (const auto* front = Find(sibling); front->style & WS_VISIBLE)
                area -= display::Region(front->rect.MovedBy(-offset));
        }
        level = parent;
    }
    return area;
}

// Goes down from the root to the deepest window under the point, taking the frontmost match at
// each level. Null means that the root is hidden, minimized or takes no input.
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
            // A disabled or hidden child lets the point through to what is behind it, in the end
            // to the parent.
            if (!(child->style & WS_VISIBLE) || (child->style & WS_DISABLED)
                || !Covers(*child, child->rect.MovedBy(origin), screen))
                continue;
            // WM_NCHITTEST is asked only of windows of this thread, since CallProcedure() would
            // run another thread's procedure here.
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

std::vector<HWND> WindowsOfThread()
{
    std::vector<HWND> found;
    const DWORD thread = GetCurrentThreadId();
    // The lambda receives itself as an argument in order to recurse. It visits children of windows
    // of other threads too, because a child may belong to a different thread than its parent.
    const auto visit = [&](auto& self, HWND handle) -> void {
        const auto* window = Find(handle);
        if (!window)
            return;
        if (window->thread == thread)
            found.push_back(handle);
        for (HWND child : window->children)
            self(self, child);
    };
    for (HWND handle : TopLevelWindows())
        visit(visit, handle);
    // Message-only windows are not in the top-level list, so they are looked up in the map. The
    // lock comes after the visit, whose Find() calls take it themselves.
    const std::lock_guard lock(QueueLock());
    for (const auto& [handle, window] : TheDesktop().windows)
        if (window->messageOnly && window->thread == thread)
            found.push_back(handle);
    return found;
}

// Gives a copy, so that callers can send messages while they walk it, even if windows come, go or
// change order meanwhile.
std::vector<HWND> TopLevelWindows()
{
    return TheDesktop().topLevels;
}

// Replaces the damage with the full client area instead of adding to it. Hidden children are
// marked as well.
void DamageTree(Window& window)
{
    NoteDamage();
    window.damage = display::Region(ClientRect(window));
    for (HWND child : window.children)
        DamageTree(*Find(child));
}

// Drops the thread's message-only windows without WM_DESTROY or WM_NCDESTROY; no procedure is
// called while the lock is held.
void ForgetWindowsOfThread(DWORD thread)
{
    const std::lock_guard lock(QueueLock());
    std::erase_if(TheDesktop().windows,
                  [thread](const auto& entry) { return entry.second->thread == thread && entry.second->messageOnly; });
}

// The display reports here which window the user turned to; null means that another program has
// the focus now. For a disabled window the dialog that holds it is activated instead.
void ActivateFromDesktop(HWND handle)
{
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

// Life and data

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu, HINSTANCE /*module*/, void* parameter)
{
    auto& desktop = TheDesktop();
    const auto windowClass = windows::detail::FindWindowClass(className);
    if (!windowClass) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    const bool messageOnly = parent == HWND_MESSAGE;
    // HWND_MESSAGE is a marker and no window, so from here on the window has neither parent nor
    // owner.
    if (messageOnly)
        parent = nullptr;
    else if (parent && !Find(parent)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if ((style & WS_CHILD) && !parent && !messageOnly) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }

    windows::detail::CurrentQueue(); // What is posted to the window needs somewhere to wait.
    auto window = std::make_unique<Window>();
    window->thread = GetCurrentThreadId();
    window->windowClass = windowClass;
    window->procedure = windowClass->info.lpfnWndProc;
    // The window starts hidden even if WS_VISIBLE was asked for. ShowWindow() at the end sets the
    // bit, after WM_CREATE has prepared the content.
    window->style = style & ~WS_VISIBLE;
    window->exStyle = exStyle;
    window->messageOnly = messageOnly;
    // A child gets the given window as its parent. Other windows get that window's root as their
    // owner, so a dialog opened from a button belongs to the frame.
    if (style & WS_CHILD && parent)
        window->parent = parent;
    else
        window->owner = parent ? GetAncestor(parent, GA_ROOT) : nullptr;
    window->rect = InitialRect(x, y, width, height, window->IsChild());
    window->normalRect = window->rect;
    window->id = menu;
    window->text = title ? title : u"";
    if (!window->IsChild() && !messageOnly && !CurrentDisplay()) {
        SetLastError(ERROR_NOT_SUPPORTED);
        return nullptr;
    }

    // The lock ends with this lambda, before Find() takes it again below.
    const HWND handle = [&] {
        const std::lock_guard lock(QueueLock());
        window->handle = reinterpret_cast<HWND>(desktop.nextHandle += 0x10);
        const HWND made = window->handle;
        desktop.windows[made] = std::move(window);
        return made;
    }();
    auto* made = Find(handle);
    // New windows go to the front of their siblings.
    if (made->IsChild())
        Find(parent)->children.insert(Find(parent)->children.begin(), handle);
    else if (!messageOnly)
        desktop.topLevels.insert(desktop.topLevels.begin(), handle);
    KeepStackingRules();
    // For a window with a sizing frame, WM_GETMINMAXINFO comes before WM_NCCREATE, so its
    // procedure must cope with a message that arrives before its own data is set up.
    made->minimumSize = MinimumTrackSize(*made);
    if (!(made = Find(handle)))
        return nullptr;
    SetupSurface(*made);
    SyncSurface(*made);
    RestackSurfaces();

    CREATESTRUCTW creation{parameter, parent};
    // A 0 from WM_NCCREATE or a -1 from WM_CREATE refuses the window. After the first refusal
    // WM_CREATE is not sent at all, but the window is still destroyed with the usual messages.
    if (!windows::detail::CallProcedure(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&creation))
        || windows::detail::CallProcedure(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&creation)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!Find(handle))
        return nullptr;
    Find(handle)->created = true;
    // Tells the procedure its first position and size, from which the default handling makes
    // WM_MOVE and WM_SIZE.
    SendWindowPosChanged(*Find(handle), SWP_NOZORDER | SWP_NOACTIVATE);
    if ((style & WS_VISIBLE) && Find(handle))
        ShowWindow(handle, (style & WS_MAXIMIZE)   ? SW_SHOWMAXIMIZED
                           : (style & WS_MINIMIZE) ? SW_SHOWMINIMIZED
                                                   : SW_SHOW);
    return Find(handle) ? handle : nullptr;
}

BOOL DestroyWindow(HWND handle)
{
    auto* window = Checked(handle);
    if (!window)
        return FALSE;
    if (window->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // Handlers may call DestroyWindow() again for a window on its way out; the flag set below ends
    // such a call at once.
    if (window->destroying)
        return TRUE;
    window->destroying = true;
    // Owned windows go first, as a dialog goes with its frame.
    for (HWND other : windows::detail::TopLevelWindows())
        if (Find(other) && Find(other)->owner == handle && !Find(other)->destroying)
            DestroyWindow(other);
    if (auto* still = Find(handle)) {
        if (still->style & WS_VISIBLE) {
            // Clears the bit directly and not through Hide(), so no WM_SHOWWINDOW is sent. It must
            // happen before ActivateAnother(), which reads the bit when it looks for a successor.
            still->style &= ~WS_VISIBLE;
            DamageUnder(*still);
            SyncSurface(*still);
        }
        if (GetCapture() && (GetCapture() == handle || IsChild(handle, GetCapture())))
            ReleaseCapture();
        if (GetFocus() && (GetFocus() == handle || IsChild(handle, GetFocus())))
            SetFocus(still->IsChild() ? still->parent : nullptr);
        if (TheDesktop().active == handle)
            ActivateAnother(handle);
    }
    // WM_DESTROY goes through the whole tree while it is still complete; only then does Forget()
    // take it apart.
    SendDestroy(handle);
    Forget(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle)
{
    {
        const std::lock_guard lock(QueueLock());
        if (FindLocked(handle))
            return TRUE;
    }
    // Asked after the lock is given back, so other threads are not held up while a window of
    // another process is checked.
    return windows::detail::IsRemoteWindowAlive(handle).value_or(FALSE);
}

LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* window = Find(handle);
    if (!window)
        return 0;
    switch (message) {
    // Creation fails on 0 from WM_NCCREATE, so a procedure that passes the message on here needs
    // this TRUE.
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
    case WM_MOUSEACTIVATE:
        // Each parent may answer for its children; 0 means that it has no opinion, and the click
        // activates.
        if (window->IsChild())
            if (const auto answer = SendMessageW(window->parent, WM_MOUSEACTIVATE, wParam, lParam))
                return answer;
        return MA_ACTIVATE;
    case WM_ACTIVATE:
        // Leaves the focus alone if it is already in the window's tree, so a control that received
        // it earlier keeps it.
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
    // WM_MOVE and WM_SIZE originate here. A procedure that handles WM_WINDOWPOSCHANGED without
    // passing it on does not receive them.
    case WM_WINDOWPOSCHANGED:
        if (lParam)
            DefaultPositionChanged(*window, *reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_PAINT: {
        // An empty paint still has to begin and end, because that clears the damage; otherwise
        // WM_PAINT would keep coming.
        PAINTSTRUCT paint;
        BeginPaint(handle, &paint);
        EndPaint(handle, &paint);
        return 0;
    }
    default:
        return 0;
    }
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

LONG_PTR GetWindowLongPtrW(HWND handle, int index)
{
    auto* window = Checked(handle);
    if (!window)
        return 0;
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>(window->IsChild() ? window->parent : window->owner);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window->exStyle);
    case GWLP_USERDATA:
        return window->userData;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value)
{
    auto* window = Checked(handle);
    if (!window)
        return 0;
    // Also sets the last error for an index that is not known; the default case below then only
    // returns.
    const auto old = GetWindowLongPtrW(handle, index);
    switch (index) {
    case GWLP_WNDPROC:
        window->procedure = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HWNDPARENT:
        // For a top-level window this index sets the owner. A child keeps its parent, which
        // SetParent() changes.
        if (!window->IsChild())
            window->owner = reinterpret_cast<HWND>(value);
        break;
    case GWL_STYLE: {
        const auto visible = window->style & WS_VISIBLE;
        // The visible bit stays as it was, because showing and hiding need messages and damage. If
        // the new value differs in that bit, ShowWindow() makes the change, without activating the
        // window.
        window->style = (static_cast<DWORD>(value) & ~WS_VISIBLE) | visible;
        if ((static_cast<DWORD>(value) & WS_VISIBLE) != visible)
            ShowWindow(handle, visible ? SW_HIDE : SW_SHOWNA);
        SyncSurface(*window);
        break;
    }
    case GWL_EXSTYLE:
        window->exStyle = static_cast<DWORD>(value);
        SyncSurface(*window);
        break;
    case GWLP_USERDATA:
        window->userData = value;
        break;
    default:
        return 0;
    }
    return old;
}

HANDLE GetPropW(HWND handle, LPCWSTR name)
{
    const auto property = FindProperty(handle, name);
    return property ? property->at->second : nullptr;
}

BOOL SetPropW(HWND handle, LPCWSTR name, HANDLE value)
{
    auto* window = Checked(handle);
    if (!window || !name)
        return FALSE;
    // Replaces an earlier value under the same name. The window stores the handle alone and does
    // not release what it refers to.
    window->properties[name] = value;
    return TRUE;
}

HANDLE RemovePropW(HWND handle, LPCWSTR name)
{
    const auto property = FindProperty(handle, name);
    if (!property)
        return nullptr;
    const HANDLE value = property->at->second;
    property->window->properties.erase(property->at);
    return value;
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text)
{
    if (!Checked(handle))
        return FALSE;
    // Goes through the window's procedure, which may keep or refuse the text in its own way; the
    // result is the procedure's answer.
    return static_cast<BOOL>(SendMessageW(handle, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : u"")));
}

int GetWindowTextW(HWND handle, LPWSTR buffer, int capacity)
{
    // A negative capacity must stop here: turned into a WPARAM, -1 would be the largest possible
    // size.
    if (!Checked(handle) || capacity <= 0)
        return 0;
    return static_cast<int>(
        SendMessageW(handle, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLengthW(HWND handle)
{
    if (!Checked(handle))
        return 0;
    // The closing zero is not counted, so a buffer for GetWindowTextW() needs one more.
    return static_cast<int>(SendMessageW(handle, WM_GETTEXTLENGTH, 0, 0));
}

// The tree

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
    // A window cannot go into itself or one of its descendants, which would make a loop that the
    // walks up to the root never leave.
    if (!window || (parent && (parent == handle || IsChild(handle, parent) || !Find(parent))))
        return nullptr;
    // A top-level window reports the desktop as its old parent, so that null is left for failure.
    const HWND old = window->IsChild() ? window->parent : kDesktop;
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    // Damage that it holds may show under its new parent.
    windows::detail::NoteDamage();
    if (wasVisible)
        DamageUnder(*window);
    // Must come before the parent changes, because SiblingsOf() finds the list through it.
    std::erase(SiblingsOf(*window), handle);
    if (parent) {
        // A child is painted on its root's surface and gives up its own.
        if (window->hasSurface) {
            if (auto* display = CurrentDisplay())
                display->RemoveSurface(window->SurfaceId());
            window->hasSurface = false;
        }
        // Only root windows can be active, so the window loses that place as it becomes a child.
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
        TheDesktop().topLevels.insert(TheDesktop().topLevels.begin(), handle);
        KeepStackingRules();
        // As a top-level window it needs a surface again; SyncSurface() then fills in its
        // properties.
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
        return window->IsChild() ? window->parent : kDesktop;
    case GA_ROOT:
        return windows::detail::RootOf(*window)->handle;
    case GA_ROOTOWNER: {
        auto* root = windows::detail::RootOf(*window);
        // Alternates between owner and root, as an owner may have become a child since. It stops
        // at a window without an owner or with one that is gone.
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
    // These windows are in no sibling list, so the search below would find nothing to step from.
    if (window->messageOnly)
        return nullptr;
    const auto& siblings = SiblingsOf(*window);
    const auto at = std::find(siblings.begin(), siblings.end(), handle);
    switch (which) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    // Next means further back, as the lists run from front to back.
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

// Follows parents only: a window is not its own child, and an owned window is no child of its
// owner.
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
    // The visitor may destroy windows, so the walk uses a copy and skips those that have gone.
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
    for (HWND child : std::vector<HWND>(window->children)) {
        if (!Find(child))
            continue;
        // A child is visited before its own descendants. If the visitor destroyed it, the deeper
        // call finds no window and the walk continues with the next sibling.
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
        // ChildAt() answers null for a disabled window, but here the window itself must be found,
        // since it still covers what is behind it.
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
        // A null class name or title matches every window. Class names are compared in their
        // folded form, titles exactly.
        if (className
            && windows::detail::FoldedName(className) != windows::detail::FoldedName(window->windowClass->name))
            continue;
        if (title && window->text != title)
            continue;
        return handle;
    }
    // Windows of this process come first; other processes are asked only if none matches.
    return windows::detail::FindRemoteWindow(className, title);
}

// Placement

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    auto* window = Checked(handle);
    if (!window)
        return FALSE;
    WINDOWPOS position{handle, insertAfter, x, y, width, height, flags};
    // The handler may change the position and flags in place, so everything after this reads
    // `position` and not the parameters.
    windows::detail::CallProcedure(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
    window = Find(handle);
    if (!window)
        return FALSE;
    const auto oldRect = window->rect;
    if (!(position.flags & SWP_NOSIZE) && !window->IsChild()) {
        // The minimum may depend on the window's present content, so it is asked for again at each
        // change of size. SyncSurface() passes it on.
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
    if ((position.flags & SWP_FRAMECHANGED) && (window->style & WS_VISIBLE)) {
        windows::detail::DamageTree(*window);
        DamageUnder(*window);
    }
    if (position.flags & SWP_SHOWWINDOW)
        Show(*window);
    if (position.flags & SWP_HIDEWINDOW)
        Hide(*window);
    if (!(window = Find(handle)))
        return TRUE;
    SyncSurface(*window);
    UINT changed = position.flags;
    // What did not really change is marked so: a call that gives a new x and the same size ends
    // with SWP_NOSIZE, and the default handling sends WM_MOVE alone.
    if (window->rect.Origin() == oldRect.Origin())
        changed |= SWP_NOMOVE;
    if (window->rect.HasSizeOf(oldRect))
        changed |= SWP_NOSIZE;
    SendWindowPosChanged(*window, changed);
    // A new position alone does not activate. The call must also show the window, and neither its
    // flags nor its style may forbid it.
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
    return SetWindowPos(handle, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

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
        // Saved only from the normal state. A window at {64, 64, 640, 480} that is maximized and
        // then minimized still returns there, not to the maximized rect.
        if (oldState == display::SurfaceState::Normal)
            window->normalRect = window->rect;
        // A window that comes back from the task bar shows the damage that it kept.
        windows::detail::NoteDamage();
        switch (command) {
        case SW_SHOWMINIMIZED:
        case SW_MINIMIZE:
        case SW_SHOWMINNOACTIVE:
            // The rect stays as it is; only the state changes, and a minimized window is not
            // activated.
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
        // A new state counts as a change of size even if the rect is the same. Minimizing depends
        // on this, as WM_SIZE has to carry SIZE_MINIMIZED.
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

// Looks at the style bits up to the root and ignores the state, so a minimized window still counts
// as visible, unlike in IsShown().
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

// Minimizes the window and does not destroy it; that is what WM_CLOSE and DestroyWindow() do.
BOOL CloseWindow(HWND handle)
{
    auto* window = Checked(handle);
    if (!window || window->IsChild())
        return FALSE;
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
    placement->showCmd = !(window->style & WS_VISIBLE)                       ? SW_HIDE
                         : window->state == display::SurfaceState::Minimized ? SW_SHOWMINIMIZED
                         : window->state == display::SurfaceState::Maximized ? SW_SHOWMAXIMIZED
                                                                             : SW_SHOWNORMAL;
    placement->ptMinPosition = {-1, -1};
    placement->ptMaxPosition = {-1, -1};
    // While minimized or maximized the window reports the rect that it will return to, not its
    // present one.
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
    // Kept for a later restore even if the window is maximized now. In the normal state it is
    // applied before ShowWindow(), which saves the present rect as the normal one and would lose
    // the new value.
    window->normalRect = normal;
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
    // A child's rect is relative to its parent's client area and has to be moved to the screen; a
    // top-level rect is on the screen already.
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
    // Only the top moves, as there are no other borders: with a caption of 30, {0, 0, 300, 200}
    // becomes {0, -30, 300, 200}. Children have no caption and keep their rect.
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

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count)
{
    // An empty result marks a bad handle and differs from the origin {0, 0}, which null and the
    // desktop stand for.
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
    // With origins {64, 94} and {10, 10} the offset is {54, 84}, so the point {1, 1} becomes {55,
    // 85}. The offset is also returned, packed into one number, and 0 may mean either failure or
    // no offset.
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
    // Without LWA_ALPHA the earlier alpha stays.
    if (flags & LWA_ALPHA)
        window->alpha = alpha;
    SyncSurface(*window);
    return TRUE;
}

// Activation

HWND GetActiveWindow()
{
    return TheDesktop().active;
}

HWND SetActiveWindow(HWND handle)
{
    auto* window = Checked(handle);
    if (!window || window->messageOnly)
        return nullptr;
    // A child activates the window that it is in. A disabled root refuses, as it does while a
    // modal dialog holds it.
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
    // SetActiveWindow() also answers null when no window was active before, so the outcome is
    // checked as well.
    return SetActiveWindow(handle) || GetActiveWindow() == GetAncestor(handle, GA_ROOT) ? TRUE : FALSE;
}

HWND GetFocus()
{
    return TheDesktop().focus;
}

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
            // Activation comes first and sends messages, whose handlers may set the focus
            // themselves or activate another window. The focus is given only if the root did
            // become active.
            SetActiveWindow(root);
            if (desktop.active != root)
                return nullptr;
        }
    }
    // The default handling of WM_ACTIVATE may have brought the focus here already.
    if (desktop.focus == handle)
        return old;
    // Read again, since the activation above may have moved the focus away from `old`.
    const HWND leaving = desktop.focus;
    desktop.focus = handle;
    if (leaving && Find(leaving))
        windows::detail::CallProcedure(leaving, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
    // A WM_KILLFOCUS handler may move the focus elsewhere; in that case this window is not told
    // that it has it.
    if (handle && desktop.focus == handle)
        windows::detail::CallProcedure(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(leaving), 0);
    return old;
}

BOOL EnableWindow(HWND handle, BOOL enable)
{
    auto* window = Checked(handle);
    if (!window)
        return FALSE;
    const BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    // Already in the state asked for, so no message is sent. The result tells whether the window
    // was disabled before, not whether the call succeeded.
    if (static_cast<bool>(enable) == !wasDisabled)
        return wasDisabled;
    if (enable) {
        window->style &= ~WS_DISABLED;
    } else {
        window->style |= WS_DISABLED;
        // A disabled window must hold neither the keyboard nor the mouse, and the same goes for
        // its children.
        if (GetFocus() && (GetFocus() == handle || IsChild(handle, GetFocus())))
            SetFocus(nullptr);
        if (GetCapture() && (GetCapture() == handle || IsChild(handle, GetCapture())))
            ReleaseCapture();
    }
    windows::detail::CallProcedure(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle)
{
    auto* window = Find(handle);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}
