#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <cstdint>
#include <optional>

/// The seven colours a menu item can be drawn in, by index: blue, grey, green, orange, red, violet and yellow.
namespace menucolors {

inline constexpr std::uint32_t kCount = 7;

/// The tint behind a coloured row; none for an index out of range.
[[nodiscard]] std::optional<lumoui::scrivet::ColorRGBA> Tint(std::uint32_t index);

} // namespace menucolors
