#pragma once

// How the document area is cut into cells for the tab groups that share it. A layout value names a shape: columns,
// rows, one large cell beside a stack, or a grid; the number of cells is the number of groups, so that a layout
// stays whole when a group is added or goes.

#include "platform/tarn/tree/Geometry.h"

#include <cstdint>
#include <vector>

namespace tarn {

class DocumentCells {
public:
    enum class Shape : std::uint8_t { kColumns, kRows, kStacked, kGrid };

    /// The values the application passes; 0 is the plain area, which columns share when it holds several groups.
    static constexpr std::int32_t kTabbed = 0;
    /// Every document in one group, one shown at a time.
    static constexpr std::int32_t kOneUp = 1;
    static constexpr std::int32_t kTileAllVertical = 2;
    static constexpr std::int32_t kTileAllHorizontal = 3;
    /// The library's own tile, a group for each document in a grid; past the values of the fixed layouts.
    static constexpr std::int32_t kTileAllGrid = 21;

    [[nodiscard]] static Shape ShapeOf(std::int32_t layout);
    /// How many groups a layout is made for; 0 for the layouts that take every document.
    [[nodiscard]] static int CellCountOf(std::int32_t layout);
    [[nodiscard]] static bool IsKnown(std::int32_t layout);
    /// `count` cells that cover `area` without overlapping, in the order the groups are given them.
    [[nodiscard]] static std::vector<Bounds> Cut(std::int32_t layout, int count, Bounds area);
};

} // namespace tarn
