#pragma once

#include <cstdint>
#include <optional>

/// The colour list of a row of the menu tree: nine entries, the first for no colour and the second a rule, then the
/// seven colours by name. Positions and the menu set's colour indices map both ways.
namespace menucolorlist {

inline constexpr int32_t kEntries = 9;

/// The keys of the entries, in list order.
[[nodiscard]] const char* KeyAt(int32_t position);
/// The colour index for a list position; none (no colour) for 0 and 1.
[[nodiscard]] std::optional<std::uint32_t> ColorAt(int32_t position);
/// The list position of a colour index; 0 for no colour, and for an index that is no colour.
[[nodiscard]] int32_t PositionOf(std::uint32_t color);

} // namespace menucolorlist
