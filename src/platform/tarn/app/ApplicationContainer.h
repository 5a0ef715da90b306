#pragma once

// The palette library's application container: the main frame of the application, a real top-level window that
// holds the framework's own window and, later, the library's docks and bars. Every call answers 0 on success.

#include "platform/windows/core/Types.h"
#include "platform/windows/window/Rects.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using TARNResult = std::int32_t;

inline constexpr TARNResult kTARNNoError = 0;
inline constexpr TARNResult kTARNBadParameter = 1;
inline constexpr TARNResult kTARNCannotCreate = 2;
inline constexpr TARNResult kTARNNotHandled = 3;

/// Makes the frame, owned by `owner` when that is given, around `frameworkWindow` when that is given. `bounds` are on
/// the screen; null lets the system place it. The frame is made hidden: showing it is the application's.
TARNResult TARNWin32ApplicationContainerCreate(HWND owner, HWND frameworkWindow, HICON icon, const RECT* bounds,
                                               HWND* container);
TARNResult TARNApplicationContainerChangeIcon(HWND container, HICON icon);
/// What the library does with a message of the frame that its application did not take; `kTARNNotHandled` leaves it
/// to `defaultProcedure`, which the caller then calls itself. A close is the frame's handlers' to take (see
/// `TARNSetFrameEventHook`); when none takes it, it is the caller's.
TARNResult TARNApplicationContainerCallDefaultProc(HWND window, WNDPROC defaultProcedure, UINT message, WPARAM wParam,
                                                   LPARAM lParam, LRESULT* result);
/// The bounds on the screen that the frame takes when it is next laid out; the frame moves to them at once.
TARNResult TARNApplicationContainerChangePreferredBounds(HWND container, float left, float top, float right,
                                                         float bottom);
/// The application's menu bar takes `height` pixels along the top of the frame's client area; the framework window
/// and everything the frame lays out go below it.
TARNResult TARNApplicationContainerSetMenuBarHeight(HWND container, int height);
/// The menu bar's titles take `width` pixels from its left end; the host views in its row keep right of them.
TARNResult TARNApplicationContainerSetMenuTitlesWidth(HWND container, int width);
/// The part of the frame's client area below its menu bar, in client coordinates.
TARNResult TARNApplicationContainerGetContentRect(HWND container, RECT* content);
/// The host views that the frame keeps in its menu bar's row, right of the menus, for the application's own bar: the
/// home area, the bar itself and its search area at the right end.
enum TARNViewKind : std::int32_t {
    TARNViewKind_ApplicationContainerHost = 0,
    TARNViewKind_ApplicationContainerSearch = 1,
    /// The workspace menu, between the bar and the search area; it takes room only while the menu is shown.
    TARNViewKind_ApplicationContainerWorkspaceMenu = 2,
    TARNViewKind_ApplicationContainerHome = 3,
};
/// The window of a host view: a child of the frame, made hidden with the frame. A view takes room only while it is
/// shown with a preferred size.
TARNResult TARNApplicationContainerGetHostView(HWND container, std::int32_t kind, HWND* hostView);
/// The size a host view asks for, in units of the display scale; it is as high as the menu bar.
TARNResult TARNApplicationContainerChangeHostViewPreferredSize(HWND container, std::int32_t kind, float width,
                                                               float height);
/// The width, in units of the display scale, that the row leaves for a host view once the menus' titles and every
/// other view that takes room have theirs: what the view may ask for without crowding out its neighbours.
TARNResult TARNApplicationContainerGetHostViewRoom(HWND container, std::int32_t kind, float* width);
/// Puts every host view away, as the application bar's kind is while all palettes are hidden, or brings them back.
TARNResult TARNApplicationContainerSuppressHostViews(HWND container, bool suppressed);
TARNResult TARNApplicationContainerShowWorkspaceMenu(HWND container, bool show);
[[nodiscard]] bool TARNApplicationContainerIsWorkspaceMenuShown(HWND container);

/// A menu that the frame keeps for its application: items that perform actions, and separators (action 0, title
/// "-"). The application fills it and draws it in the workspace menu's host view; the frame holds it and its selection.
struct TARNMenuItem {
    std::int32_t action = 0;
    std::u16string title;
    bool enabled = true;
};
struct TARNMenu {
    std::string name;
    std::vector<TARNMenuItem> items;
};
/// The workspace menu that the frame holds; null when it has none.
TARNResult TARNApplicationContainerGetWorkspaceMenu(HWND container, std::shared_ptr<TARNMenu>* menu);
/// The frame holds `menu` from now on, null for none; the selection goes with the menu it was in.
TARNResult TARNApplicationContainerChangeWorkspaceMenu(HWND container, std::shared_ptr<TARNMenu> menu);
/// Selects the item of the action; `kTARNBadParameter` when the menu has none.
TARNResult TARNApplicationContainerChangeWorkspaceMenuSelection(HWND container, std::int32_t action);
/// The selected item, null when none is.
TARNResult TARNApplicationContainerGetWorkspaceMenuSelection(HWND container, const TARNMenuItem** item);
/// Whether `window` is a live application container.
[[nodiscard]] bool TARNIsApplicationContainer(HWND window);
/// The frame whose host view `window` is, or null.
[[nodiscard]] HWND TARNApplicationContainerOfHostView(HWND window);
/// Lets the library tell a host view's owner that the frame moved or sized the view.
void TARNSetHostViewLayoutHook(void (*layout)(HWND hostView));
/// Non-zero while the frame's menu bar has the keyboard.
int TARNApplicationContainerIsApplicationMenuActive(HWND container);
/// Destroys a widget of the library with everything in it; for the frame, the framework window that it holds too.
TARNResult TARNWidgetDestroy(void* widget);
/// Lets the library's widget tree take the widgets that are not frames; null for none.
void TARNSetWidgetDestroyer(TARNResult (*destroyer)(void* widget));
/// Lets the library's workspace follow the frame: `layout` is called with the frame whenever its size changes.
void TARNSetFrameLayoutHook(void (*layout)(HWND container));
/// What happens to a frame that the library's event handlers hear of.
enum class TARNFrameEvent : std::int32_t {
    /// The user or the system asks the frame to close.
    kCloseRequested,
    /// The frame's window is being destroyed.
    kDestroyed,
    /// The frame moved or changed size, and its content was laid out again.
    kLaidOut,
    /// The frame is no longer where the user works: another window took over, or a dialog holds it.
    kLeft,
};
/// Lets the library tell the handlers of a frame what happened to it; `tell` answers whether one of them took it. A
/// close that none takes destroys the frame.
void TARNSetFrameEventHook(bool (*tell)(HWND container, TARNFrameEvent event));
/// The code that the library's message filter answers to in `CallMsgFilterW`.
int TARNGetMessageFilterCode();
