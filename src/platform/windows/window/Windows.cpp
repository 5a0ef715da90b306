/*
 * Keeps the desktop's table of windows, its tree of children and owners and its stacking order,
 * and mirrors top-level windows onto surfaces of the display. CreateWindowExW enters a window in
 * the table, links it into a sibling list and gives it a surface before the creation messages go
 * out; DestroyWindow hides it, sends the destruction messages and unlinks it again. Sibling lists
 * run from front to back, and the table is read and changed under QueueLock(). Window procedures
 * run in the midst of these steps and may destroy windows, so code keeps handles across such calls
 * and looks the window up again afterwards.
 */
#include "platform/windows/window/Windows.h"

#include "platform/display/Display.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/core/detail/ThreadQueue.h"
#include "platform/windows/detail/Desktop.h"
#include "platform/windows/detail/Internal.h"
#include "platform/windows/detail/RemoteDesktop.h"
#include "platform/windows/detail/Window.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Regions.h"

#include <algorithm>
#include <cstring>

using windows::detail::ActivateAnother;
using windows::detail::Checked;
using windows::detail::CurrentDisplay;
using windows::detail::DamageUnder;
using windows::detail::Find;
using windows::detail::KeepStackingRules;
using windows::detail::MinimumTrackSize;
using windows::detail::QueueLock;
using windows::detail::RestackSurfaces;
using windows::detail::SendWindowPosChanged;
using windows::detail::SetupSurface;
using windows::detail::SyncSurface;
using windows::detail::TheDesktop;
using windows::detail::Window;

namespace {

constexpr display::Rect kDefaultRect{64, 64, 640, 480};

// The pop-up test comes first, so a window with WS_POPUP, WS_EX_NOACTIVATE and WS_EX_TOOLWINDOW is
// a Popup, not a Tool. WS_POPUP alone still gives Main.
display::SurfaceKind KindOf(const Window& window)
{
    if ((window.style & WS_POPUP) && (window.exStyle & WS_EX_NOACTIVATE))
        return display::SurfaceKind::Popup;
    if (window.exStyle & WS_EX_TOOLWINDOW)
        return display::SurfaceKind::Tool;
    return display::SurfaceKind::Main;
}

// Tells a parent before its children, and removes nothing: during WM_DESTROY the handles below can
// still be found.
void SendDestroy(HWND handle)
{
    windows::detail::CallProcedure(handle, WM_DESTROY, 0, 0);
    auto* window = Find(handle);
    if (!window)
        return;
    // Walks a copy, since a child's procedure may change the list.
    for (HWND child : std::vector<HWND>(window->children))
        SendDestroy(child);
}

// Drops what still waits for the window in its thread's queue: posted messages, input and timers.
// Otherwise they would be left there for a handle that is no longer in the table.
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

// Removes a window and its descendants from the table, children first, so WM_NCDESTROY runs from
// the leaves up, the reverse of WM_DESTROY.
void Forget(HWND handle)
{
    auto* window = Find(handle);
    if (!window)
        return;
    // Each call takes its child out of window->children, so the loop needs a copy.
    for (HWND child : std::vector<HWND>(window->children))
        Forget(child);
    windows::detail::CallProcedure(handle, WM_NCDESTROY, 0, 0);
    // The procedure may have removed the window itself; the old pointer would then dangle.
    window = Find(handle);
    if (!window)
        return;
    if (window->hasSurface)
        if (auto* display = CurrentDisplay())
            display->RemoveSurface(window->SurfaceId());
    PurgeQueue(handle, window->thread);
    auto& desktop = TheDesktop();
    if (window->IsChild()) {
        if (auto* parent = Find(window->parent))
            std::erase(parent->children, handle);
    } else {
        std::erase(desktop.topLevels, handle);
    }
    // Cleared so that the desktop names no window that has left the table.
    if (desktop.active == handle)
        desktop.active = nullptr;
    if (desktop.focus == handle)
        desktop.focus = nullptr;
    // Taken only here, because Find and PurgeQueue above lock for themselves. After the erase
    // `window` must not be used.
    const std::lock_guard lock(QueueLock());
    desktop.windows.erase(handle);
}

// CW_USEDEFAULT counts in x and width only, and each then decides its partner too: a default x
// replaces y, a default width replaces height. With both defaults a top-level window gets 64, 64,
// 640, 480 and a child gets all zeros. Negative sizes become 0.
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

/// The window of a handle, for a caller that holds QueueLock(): other threads add and remove message windows.
Window* FindLocked(HWND handle)
{
    auto& windows = TheDesktop().windows;
    const auto found = windows.find(handle);
    return found == windows.end() ? nullptr : found->second.get();
}

} // namespace

namespace windows::detail {

Desktop& TheDesktop()
{
    // Built on first use; the language makes that first call safe from several threads at once.
    static Desktop desktop;
    return desktop;
}

display::Display* CurrentDisplay()
{
    return display::Display::Current();
}

int CaptionHeight(const Window& window)
{
    // WS_CAPTION is two bits, one of them WS_BORDER, so a nonzero test is not enough: WS_BORDER
    // alone leaves 0x00800000 of 0x00C00000 and gets no title bar.
    if (window.IsChild() || window.messageOnly || !(window.style & WS_CAPTION)
        || (window.style & WS_CAPTION) != WS_CAPTION)
        return 0;
    const auto* display = CurrentDisplay();
    return display ? display->CaptionHeight() : 0;
}

// Answers the live list, not a copy, so changes to it restack the windows. A child's parent must
// still be in the table.
std::vector<HWND>& SiblingsOf(Window& window)
{
    if (window.IsChild())
        return Find(window.parent)->children;
    return TheDesktop().topLevels;
}

// Asks the window's own procedure, which can run any code, even destroy the window. A window
// without WS_THICKFRAME is not asked and has no minimum.
display::Point MinimumTrackSize(Window& window)
{
    if (!(window.style & WS_THICKFRAME))
        return {};
    MINMAXINFO info;
    windows::detail::CallProcedure(window.handle, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return {info.ptMinTrackSize.x, info.ptMinTrackSize.y};
}

// Copies the window's state to its surface; call it after changing style, rect, text, state or
// alpha. Without a surface or display it does nothing.
void SyncSurface(Window& window)
{
    auto* display = CurrentDisplay();
    if (!window.hasSurface || !display)
        return;
    auto* surface = display->FindSurface(window.SurfaceId());
    if (!surface)
        return;
    const int caption = CaptionHeight(window);
    auto properties = surface->Properties();
    const auto oldBounds = properties.bounds;
    // The window's rect includes the title bar, the surface's bounds do not. With a caption of 30,
    // a rect of 64, 64, 640, 480 gives bounds of 64, 94, 640, 450.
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
    // The minimum is for the whole window as well, so the caption comes off its height, but never
    // below 0.
    properties.minimumSize = {window.minimumSize.x, std::max(0, window.minimumSize.y - caption)};
    properties.opacity = (window.exStyle & WS_EX_LAYERED) ? window.alpha / 255.0 : 1.0;
    // Reset first, so that a shape the window no longer has leaves the surface too. A shape counts
    // from the window's top and therefore moves up by the caption.
    properties.shape.reset();
    if (const auto* shape = windows::WindowShapeOf(window.handle))
        properties.shape = shape->MovedBy({0, -caption});
    surface->SetProperties(properties);
    // A mere move needs no repainting; a new size damages the window and its descendants.
    if (!properties.bounds.HasSizeOf(oldBounds))
        windows::detail::DamageTree(window);
}

void RestackSurfaces()
{
    auto* display = CurrentDisplay();
    if (!display)
        return;
    std::vector<display::SurfaceId> backToFront;
    // The list runs front to back and the display wants back to front, hence the reverse walk.
    for (auto it = TheDesktop().topLevels.rbegin(); it != TheDesktop().topLevels.rend(); ++it)
        if (auto* window = Find(*it); window && window->hasSurface)
            backToFront.push_back(window->SurfaceId());
    display->Restack(backToFront);
}

void KeepStackingRules()
{
    auto& order = TheDesktop().topLevels;
    // Topmost windows come first; a stable partition keeps the order within both groups.
    std::stable_partition(order.begin(), order.end(),
                          [](HWND handle) { return (Find(handle)->exStyle & WS_EX_TOPMOST) != 0; });
    // An owned window must lie in front of its owner. If A owns C, the order A, B, C becomes C, A,
    // B. This runs after the partition and so outranks it: an owned window without WS_EX_TOPMOST
    // still goes in front of a topmost owner.
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto* window = Find(order[i]);
        if (!window->owner)
            continue;
        const auto owner = std::find(order.begin(), order.end(), window->owner);
        if (owner != order.end() && owner < order.begin() + static_cast<std::ptrdiff_t>(i)) {
            const HWND moved = order[i];
            order.erase(order.begin() + static_cast<std::ptrdiff_t>(i));
            order.insert(std::find(order.begin(), order.end(), window->owner), moved);
        }
    }
}

// Moves a window within its siblings, behind insertAfter if that is a window: with A, B, C,
// placing C after A gives A, C, B. A handle that is not a sibling puts it in front.
void PlaceInZOrder(Window& window, HWND insertAfter)
{
    auto& siblings = SiblingsOf(window);
    std::erase(siblings, window.handle);
    if (insertAfter == HWND_TOPMOST)
        window.exStyle |= WS_EX_TOPMOST;
    else if (insertAfter == HWND_NOTOPMOST)
        window.exStyle &= ~WS_EX_TOPMOST;
    // Found only after the erase above, which would invalidate an earlier iterator.
    auto position = siblings.begin();
    if (insertAfter == HWND_BOTTOM)
        position = siblings.end();
    else if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST && insertAfter != HWND_NOTOPMOST) {
        const auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
        position = after == siblings.end() ? siblings.begin() : std::next(after);
    }
    siblings.insert(position, window.handle);
    // Children have no surfaces and no owners, so only a change among top-level windows needs the
    // rules and the display.
    if (!window.IsChild()) {
        KeepStackingRules();
        RestackSurfaces();
    }
}

// Marks the part of the parent that a child covers for repainting, as when the child goes away.
// The child's rect is already in the parent's client coordinates; the second step clips the damage
// to the client area.
void DamageUnder(Window& window)
{
    if (!window.IsChild())
        return;
    auto* parent = Find(window.parent);
    windows::detail::NoteDamage();
    parent->damage |= display::Region(window.rect);
    parent->damage &= display::Region(windows::detail::ClientRect(*parent));
}

void SendWindowPosChanged(Window& window, UINT flags)
{
    // Lives on the stack, so the procedure may use the pointer only during the call.
    WINDOWPOS position{window.handle,      nullptr, window.rect.x, window.rect.y, window.rect.width,
                       window.rect.height, flags};
    windows::detail::CallProcedure(window.handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
}

// Answers true also for children and message-only windows, which need no surface; false means that
// no display is open.
bool SetupSurface(Window& window)
{
    if (window.IsChild() || window.messageOnly)
        return true;
    auto* display = CurrentDisplay();
    if (!display)
        return false;
    auto* owner = Find(window.owner);
    display->AddSurface(window.SurfaceId(),
                        {KindOf(window), owner && owner->hasSurface ? owner->SurfaceId() : display::kNoSurface});
    // SyncSurface, RestackSurfaces and Forget pass over a window until this is set.
    window.hasSurface = true;
    return true;
}

// The lock covers the look-up only. The pointer holds only as long as the window stays in the
// table.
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

// Reads the thread while the lock is still held, rather than through a pointer from Find, as the
// window may belong to another thread. An unknown handle gives 0.
DWORD ThreadOf(HWND handle)
{
    const std::lock_guard lock(QueueLock());
    const auto* window = FindLocked(handle);
    return window ? window->thread : 0;
}

// Calls the procedure directly, past the queue and without holding the lock. A missing window or
// procedure gives 0, which CreateWindowExW takes as a refusal of WM_NCCREATE.
LRESULT CallProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto* window = Find(handle);
    if (!window || !window->procedure)
        return 0;
    return window->procedure(handle, message, wParam, lParam);
}

// The caller must hold QueueLock(). A null filter passes everything, -1 only messages without a
// window, and a window's handle passes that window and its descendants.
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

// Climbs parents, not owners: a dialog is its own root.
Window* RootOf(Window& window)
{
    auto* root = &window;
    while (root->IsChild())
        root = Find(root->parent);
    return root;
}

// Sums the origins up to the root, whose own place is left out: a child at 10, 20 inside a child
// at 5, 5 gives 15, 25.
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
    // Only the root adds a caption: at 64, 64 with a caption of 30 its client area starts at 64,
    // 94.
    return window.rect.Origin() + display::Point{0, CaptionHeight(window)};
}

display::Rect ClientRect(const Window& window)
{
    return {0, 0, window.rect.width, std::max(0, window.rect.height - CaptionHeight(window))};
}

// A child is shown only if its whole chain of parents is visible and the root is not minimised.
bool IsShown(const Window& window)
{
    if (!(window.style & WS_VISIBLE))
        return false;
    if (!window.IsChild())
        return window.state != display::SurfaceState::Minimized;
    return IsShown(*Find(window.parent));
}

bool TakesInput(const Window& window)
{
    if (window.style & WS_DISABLED)
        return false;
    return !window.IsChild() || TakesInput(*Find(window.parent));
}

// The part of the client area that the window itself shows, in its own client coordinates. Visible
// children are cut out first; then each level up clips to the parent and cuts out the siblings in
// front. Other top-level windows are not considered.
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
        // Brings the parent's area into the window's coordinates: for a child at 10, 20 in a
        // client area of 100 by 100 it becomes -10, -20, 100, 100.
        area &= display::Region(ClientRect(*parent).MovedBy(-offset));
        for (HWND sibling : parent->children) {
            // Siblings run front to back, so those from here on lie behind and hide nothing.
            if (sibling == level->handle)
                break;
            if (const auto* front = Find(sibling); front->style & WS_VISIBLE)
                area -= display::Region(front->rect.MovedBy(-offset));
        }
        level = parent;
    }
    return area;
}

std::vector<HWND> WindowsOfThread()
{
    std::vector<HWND> found;
    const DWORD thread = GetCurrentThreadId();
    // A lambda cannot name itself, so it takes itself as a parameter to recurse.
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
    // Message-only windows are in no sibling list, so the table is searched for them. The lock
    // waits until the walk is over because Find takes it too.
    const std::lock_guard lock(QueueLock());
    for (const auto& [handle, window] : TheDesktop().windows)
        if (window->messageOnly && window->thread == thread)
            found.push_back(handle);
    return found;
}

std::vector<HWND> TopLevelWindows()
{
    // Answers a copy, so callers can destroy windows while they walk it.
    return TheDesktop().topLevels;
}

void DamageTree(Window& window)
{
    NoteDamage();
    // Replaces earlier damage, as the whole client area includes it.
    window.damage = display::Region(ClientRect(window));
    for (HWND child : window.children)
        DamageTree(*Find(child));
}

// Takes only a thread's message-only windows out of the table, and sends them no messages.
void ForgetWindowsOfThread(DWORD thread)
{
    const std::lock_guard lock(QueueLock());
    std::erase_if(TheDesktop().windows,
                  [thread](const auto& entry) { return entry.second->thread == thread && entry.second->messageOnly; });
}

} // namespace windows::detail

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y, int width, int height,
                     HWND parent, HMENU menu, HINSTANCE /*module*/, void* parameter)
{
    auto& desktop = TheDesktop();
    const auto windowClass = windows::detail::FindWindowClass(className);
    if (!windowClass) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    // HWND_MESSAGE is a marker, not a window; it becomes null so that it is never looked up as a
    // parent or owner.
    const bool messageOnly = parent == HWND_MESSAGE;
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
    // WS_VISIBLE is held back until ShowWindow at the end, so the window does not appear before
    // its procedure has accepted WM_CREATE.
    window->style = style & ~WS_VISIBLE;
    window->exStyle = exStyle;
    window->messageOnly = messageOnly;
    // Only a root can own: if the given parent is a child, its top-level ancestor becomes the
    // owner.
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

    // Numbering and entry share one lock, as message-only windows may be made on several threads.
    // The handle is copied before the move empties `window`.
    const HWND handle = [&] {
        const std::lock_guard lock(QueueLock());
        window->handle = reinterpret_cast<HWND>(desktop.nextHandle += 0x10);
        const HWND made = window->handle;
        desktop.windows[made] = std::move(window);
        return made;
    }();
    auto* made = Find(handle);
    if (made->IsChild())
        Find(parent)->children.insert(Find(parent)->children.begin(), handle);
    else if (!messageOnly)
        desktop.topLevels.insert(desktop.topLevels.begin(), handle);
    KeepStackingRules();
    made->minimumSize = MinimumTrackSize(*made);
    if (!(made = Find(handle)))
        return nullptr;
    // The surface exists before WM_NCCREATE, so handlers can already use it. SyncSurface depends
    // on SetupSurface having run.
    SetupSurface(*made);
    SyncSurface(*made);
    RestackSurfaces();

    CREATESTRUCTW creation{parameter, parent};
    // A 0 from WM_NCCREATE or -1 from WM_CREATE cancels the window, and a refused WM_NCCREATE
    // means WM_CREATE is not sent. A window that destroyed itself may pass this test, so the next
    // one looks for its handle.
    if (!windows::detail::CallProcedure(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&creation))
        || windows::detail::CallProcedure(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&creation)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!Find(handle))
        return nullptr;
    Find(handle)->created = true;
    SendWindowPosChanged(*Find(handle), SWP_NOZORDER | SWP_NOACTIVATE);
    // WS_MAXIMIZE wins over WS_MINIMIZE if both are set.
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
    // Only the thread that made a window may destroy it.
    if (window->thread != GetCurrentThreadId()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    // A handler may call DestroyWindow again for the same window; the call under way finishes the
    // work.
    if (window->destroying)
        return TRUE;
    window->destroying = true;
    // Owned windows go first, as a dialog goes with its frame.
    for (HWND other : windows::detail::TopLevelWindows())
        if (Find(other) && Find(other)->owner == handle && !Find(other)->destroying)
            DestroyWindow(other);
    // Destroying the owned windows ran their procedures, which may have removed this one.
    if (auto* still = Find(handle)) {
        if (still->style & WS_VISIBLE) {
            // Cleared before SyncSurface, which reads it to hide the surface.
            still->style &= ~WS_VISIBLE;
            DamageUnder(*still);
            SyncSurface(*still);
        }
        // Capture, focus and activation move on while the tree is intact, since IsChild must still
        // find the descendants.
        if (GetCapture() && (GetCapture() == handle || IsChild(handle, GetCapture())))
            ReleaseCapture();
        if (GetFocus() && (GetFocus() == handle || IsChild(handle, GetFocus())))
            SetFocus(still->IsChild() ? still->parent : nullptr);
        if (TheDesktop().active == handle)
            ActivateAnother(handle);
    }
    // The whole tree gets WM_DESTROY before Forget sends the first WM_NCDESTROY and starts to
    // unlink it.
    SendDestroy(handle);
    Forget(handle);
    return TRUE;
}

BOOL IsWindow(HWND handle)
{
    {
        // The inner block releases the lock before the remote query. Without an answer from there
        // the handle counts as no window.
        const std::lock_guard lock(QueueLock());
        if (FindLocked(handle))
            return TRUE;
    }
    return windows::detail::IsRemoteWindowAlive(handle).value_or(FALSE);
}
