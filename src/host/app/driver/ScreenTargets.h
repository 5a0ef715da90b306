#pragma once

#include "platform/display/Geometry.h"

#include "platform/windows/core/Types.h"

#include <optional>
#include <string_view>
#include <vector>

/// Finds what a user would point at, on the screen: windows are searched from front to back.
namespace ScreenTargets {

/// The visible top-level windows, front to back.
[[nodiscard]] std::vector<HWND> VisibleWindowsFrontToBack();
/// A window and then every window within it, where panels are hosted.
[[nodiscard]] std::vector<HWND> WindowAndWithin(HWND window);

/// The centre of the visible node with that id, in a window whose nodes are hosted.
[[nodiscard]] std::optional<display::Point> FindNode(std::string_view id);
/// The centre of the title bar of a window with that title, else of a visible label that reads so.
[[nodiscard]] std::optional<display::Point> FindText(std::string_view text);

} // namespace ScreenTargets
