#pragma once

// The platform windows of panel wrappers, and how they are put into a palette and taken out of it again.

#include "hostlib/widgets/IControlView.h"
#include "platform/windows/core/Types.h"

/// The window of the view's framework node; null when it has none.
[[nodiscard]] HWND GetPlatformWindowOfView(const IControlView* view);

/// Makes the wrapper a child of the window that shows `palette` (the frame, or a floating palette's own window).
void PlaceWrapperWindowInPalette(HWND wrapper, void* palette);

/// Hides the wrapper, takes it out of its palette and makes it a pop-up again.
void DetachWrapperWindow(HWND wrapper);
