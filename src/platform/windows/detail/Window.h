#pragma once

#include "platform/display/Region.h"
#include "platform/display/Surface.h"
#include "platform/windows/window/Windows.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace windows::detail {

struct WindowClass {
    WNDCLASSW info;
    std::u16string name;
    ATOM atom = 0;
};

/// One window. Only its thread changes it; other threads only read `thread` under QueueLock().
struct Window {
    HWND handle = nullptr;
    DWORD thread = 0;
    std::shared_ptr<WindowClass> windowClass;
    WNDPROC procedure = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = nullptr;      ///< Of a child.
    HWND owner = nullptr;       ///< Of a top-level window.
    std::vector<HWND> children; ///< Front to back.
    display::Rect rect; ///< In the parent's client area; on the screen for a top-level window, its title bar included.
    HMENU id = nullptr;
    LONG_PTR userData = 0;
    std::u16string text;
    std::map<std::u16string, HANDLE> properties;
    display::Region damage; ///< Of the client area.
    bool messageOnly = false;
    bool hasSurface = false;
    display::SurfaceState state = display::SurfaceState::Normal;
    display::Rect normalRect; ///< Where a restored window goes.
    BYTE alpha = 255;
    display::Point minimumSize; ///< What WM_GETMINMAXINFO answered, for the user's resizing.
    bool destroying = false;
    bool created = false; ///< WM_NCCREATE has been answered.

    [[nodiscard]] bool IsChild() const { return (style & WS_CHILD) != 0 && parent; }
    [[nodiscard]] display::SurfaceId SurfaceId() const
    {
        return static_cast<display::SurfaceId>(reinterpret_cast<std::uintptr_t>(handle));
    }
};

/// The window of a handle, or null if it is stale. Safe only on the window's thread, or under QueueLock().
Window* Find(HWND handle);
/// As Find, and a stale handle sets the last error to ERROR_INVALID_WINDOW_HANDLE.
Window* Checked(HWND handle);
/// The class registered under `name`, matched without regard to case; null when there is none. It takes QueueLock().
std::shared_ptr<WindowClass> FindWindowClass(LPCWSTR name);
/// The thread of a window, or 0. Any thread may ask; it takes QueueLock().
DWORD ThreadOf(HWND handle);

} // namespace windows::detail

namespace windows::detail {

/// The windows of a top-level tree paint into the surface of its root.
Window* RootOf(Window& window);
/// Where the client area's top left lies in the root's pixels.
display::Point ClientOffsetInRoot(const Window& window);
display::Point ClientOriginOnScreen(const Window& window);
display::Rect ClientRect(const Window& window);
/// Shown, with every ancestor, and not minimized.
bool IsShown(const Window& window);
/// Enabled, with every ancestor.
bool TakesInput(const Window& window);
/// What of the client area shows: clipped by the ancestors, less the children and the siblings in front of it.
display::Region VisibleArea(const Window& window);
/// The deepest shown and enabled window of the tree under a point of the screen, or null.
HWND ChildAt(HWND root, display::Point screen);
/// The windows of the calling thread, parents before their children.
std::vector<HWND> WindowsOfThread();
/// The top-level windows, front to back.
std::vector<HWND> TopLevelWindows();
/// Marks the window and everything in it for paint, as when its pixels are lost.
void DamageTree(Window& window);
/// To be called whenever a window gains damage: until then, a look for paint that found no damage anywhere need not
/// look again.
void NoteDamage();
/// Windows go with the thread that made them, which can no longer answer for them.
void ForgetWindowsOfThread(DWORD thread);
/// What activation sends when the desktop gives the keyboard to a surface, or to another program (null).
void ActivateFromDesktop(HWND window);

} // namespace windows::detail
