#pragma once

// What a panel tab looks like, as numbers: its size from its title, where the title goes, and which interface colour
// and font it is drawn in for its state. The tab view draws with these.

#include "hostlib/base/ZqRect.h"

#include <cstdint>

namespace panel_tab {

/// A title wider than this is still drawn whole, past the tab's edge.
inline constexpr ZqReal kTextWidthCap = 126;
inline constexpr ZqReal kHorizontalAllowance = 34;
inline constexpr ZqPoint kTextOrigin{17, 14};

/// Interface colours and fonts, by their host numbers.
enum class Colour : std::int32_t { kHilitedFill = 16, kSelectedFill = 3, kNormalFill = 63, kOutline = 12, kText = 55 };
enum class Font : std::int32_t { kNormal = 257, kHilited = 258 };

/// The tab's frame, at (0, 0), for a title `textWidth` wide.
[[nodiscard]] ZqRect Frame(ZqReal textWidth, bool largeTabs);

struct Look {
    Colour fill;
    Font font;
    /// The rectangle filled and outlined, within a frame at (0, 0): the last tab of its area is a unit narrower.
    ZqRect shape;
};

[[nodiscard]] Look LookOf(const ZqRect& frame, bool selected, bool hilited, bool lastTab);

} // namespace panel_tab
