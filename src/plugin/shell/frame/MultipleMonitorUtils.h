#pragma once

#include "platform/windows/core/Types.h"

/// Keeps top-level windows where the user can reach them when monitors come and go.
namespace multiple_monitors {

/// Whether some of the window lies in a monitor's work area.
[[nodiscard]] bool IsWindowOnScreen(HWND window);
/// Moves a window that lies outside every work area to the top-left of the main one, keeping its size.
void MakeSureWindowIsVisible(HWND window);

} // namespace multiple_monitors
