#pragma once

#include "platform/display/Geometry.h"

#include <optional>
#include <string_view>

/// Finds what a user would point at, on the screen: windows are searched from front to back.
namespace ScreenTargets {

/// The centre of the visible node with that id, in a window whose nodes are hosted.
[[nodiscard]] std::optional<display::Point> FindNode(std::string_view id);
/// The centre of the title bar of a window with that title, else of a visible label that reads so.
[[nodiscard]] std::optional<display::Point> FindText(std::string_view text);

} // namespace ScreenTargets
