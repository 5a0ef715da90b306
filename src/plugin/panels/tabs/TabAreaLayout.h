#pragma once

// How the tab area along the top of a tab palette places its panel tabs: side by side in child order, each at the sum
// of the widths before it, the strip forced to the tab height. The widths and offsets of the last layout are kept
// for each tab, however many there are.

#include "hostlib/base/ZqRect.h"

#include <cstdint>
#include <vector>

class TabAreaLayout {
public:
    /// Tab heights of large and small panel tabs.
    static constexpr std::int16_t kLargeTabHeight = 24;
    static constexpr std::int16_t kSmallTabHeight = 19;

    /// The height the strip takes whatever height it is asked for.
    [[nodiscard]] static ZqReal StripHeight(bool largeTabs) { return largeTabs ? kLargeTabHeight : kSmallTabHeight; }

    /// Lays out tabs of the given frame widths; answers each tab's left edge, or nothing with fewer than two tabs,
    /// which stay where they are.
    std::vector<ZqReal> Lay(const std::vector<ZqReal>& tabWidths);

    /// -1 until a layout of two or more tabs.
    [[nodiscard]] std::int16_t TabCount() const { return count_; }
    [[nodiscard]] const std::vector<std::int16_t>& Widths() const { return widths_; }
    /// For each tab, the width of the tab before it (0 for the first).
    [[nodiscard]] const std::vector<std::int16_t>& Offsets() const { return offsets_; }

private:
    std::int16_t count_ = -1;
    std::vector<std::int16_t> widths_;
    std::vector<std::int16_t> offsets_;
};
