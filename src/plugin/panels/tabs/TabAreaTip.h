#pragma once

// Which tab of a tab area a tooltip is for: the tab under the point, looked for from the selected tab to the last and
// then back from the one before it to the first, so that the selected tab and those after it win where tabs overlap.

#include "hostlib/base/ZqRect.h"

#include <optional>
#include <vector>

struct TabForTip {
    ZqRect frame;
    bool visible = true;
    bool selected = false;
};

/// The index of the tab under `point`, or nothing when no tab is selected or none lies there.
[[nodiscard]] std::optional<std::size_t> TabUnderPoint(const std::vector<TabForTip>& tabs, ZqPoint point);
