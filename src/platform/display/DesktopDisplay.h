#pragma once

#include "platform/display/Display.h"

namespace display {

/// Opens the user's X11 desktop through SDL and makes it the current display. Without a scale it takes the desktop's.
/// Throws std::runtime_error, with a line for the user, when there is no desktop.
[[nodiscard]] std::unique_ptr<Display> OpenDesktopDisplay(std::optional<double> scale = {});

} // namespace display
