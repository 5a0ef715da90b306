#pragma once

// The touch window and its containers, as the touch views reach them: each call does nothing, or answers null,
// while the application's main window is no touch window.

#include "platform/lumo/app/TouchTopLevelWindow.h"

namespace lumoworkspace::sharedui {
class UI_TouchContainerInterface;
}
class TY_UI_TouchPalette;

using TouchContainerPtr = lumocore::IntrusivePtr<lumoworkspace::sharedui::UI_TouchContainerInterface>;

/// The main window of the application's workspace as a touch window; null, after an assertion, when it is none.
[[nodiscard]] lumoworkspace::workspace::TouchTopLevelWindow* GetTouchTopLevelWindow();
/// A plain container. Each container made here takes the touch containers' theme.
[[nodiscard]] TouchContainerPtr
CreateTouchContainer(const lumoworkspace::sharedui::UI_TouchContainerInterface::CreationParams& params);
[[nodiscard]] TouchContainerPtr
CreateTouchContainerWithGripper(const lumoworkspace::sharedui::UI_TouchContainerInterface::CreationParams& params);
/// A floating strip of the tool bar, hidden until it is opened.
[[nodiscard]] TouchContainerPtr
CreateTouchSubToolBar(const lumoworkspace::sharedui::UI_TouchContainerInterface::CreationParams& params);
[[nodiscard]] TouchContainerPtr CreateTouchPalette(const TY_UI_TouchPalette::TouchPaletteCreationParam& params);
/// Takes the container out of the window; the caller's pointer is released in every case.
void RemoveTouchContainer(TouchContainerPtr& container);
