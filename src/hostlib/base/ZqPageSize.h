#pragma once

#include "hostlib/base/ZqPoint.h"

/// The size of a page in points, with the resolution, in pixels per inch, at which it is meant to be shown.
struct ZqPageSize {
    ZqReal width = 0;
    ZqReal height = 0;
    ZqPoint resolution{72, 72};

    [[nodiscard]] ZqReal WidthPPI() const { return resolution.x; }
    [[nodiscard]] ZqReal HeightPPI() const { return resolution.y; }

    friend constexpr bool operator==(const ZqPageSize&, const ZqPageSize&) = default;
};

// Rows of a page-size list that are not sizes: a separator, and the rows that define a size and that stand for the
// size typed in. No page has such a size.
inline constexpr ZqPageSize kZqPageSizeEmpty{0, 0, {0, 0}};
inline constexpr ZqPageSize kZqPageSizeDefine{-1, -1, {0, 0}};
inline constexpr ZqPageSize kZqPageSizeCustom{-2, -2, {0, 0}};
