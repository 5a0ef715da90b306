#pragma once

// The three views of the application bar in the frame's host views: the bar itself, its search area and its home
// area, each a container with a laid-out view inside.

#include "platform/lumo/core/RefCounted.h"
#include "platform/windows/core/Types.h"

#include <cstdint>

class UITorvPlimView;
class AppBarViewContainer;

/// Each builds its view once and answers the host view's window, or null when the frame has none.
HWND CreateAppBarHostView();
HWND CreateAppBarSearchView();
HWND CreateAppBarHomeView();
/// Gives up the views at the end of the run.
void ReleaseAppBarViews();

/// The bar's root view (whose sheet holds every cell of the bar) and its container; null before they are built.
[[nodiscard]] lumocore::IntrusivePtr<UITorvPlimView> GetAppBarRootView();
[[nodiscard]] lumocore::IntrusivePtr<AppBarViewContainer> GetAppBarHostContainer();
[[nodiscard]] lumocore::IntrusivePtr<AppBarViewContainer> GetAppBarSearchContainer();
[[nodiscard]] lumocore::IntrusivePtr<AppBarViewContainer> GetAppBarHomeContainer();

/// Shows the home button beside the workspace menu and sizes the home view for it.
void UpdateAppBarHomeButton();

/// The frame gives the bar the room that its layout takes now, after a panel of it was shown or hidden, and the room of
/// the background-activity indicator whether it turns or not. On a row too short for that, the search box first gives
/// up a little of its width; then groups that the menus offer too give way, and the bar takes the whole of its room.
void UpdateAppBarHostViewSize();

/// A document-window layout of the frame: 1 to 6 up, or 0, which leaves the windows where they are.
void ApplyAppContainerDocumentLayout(std::int32_t layout);
