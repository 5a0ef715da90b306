#pragma once

#include "hostlib/base/ZqReal.h"

#include <cstdint>
#include <optional>
#include <vector>

/// Where a row kit puts its listed control sets: from the left, with a gap of 11 between two, as many as fit the
/// available width while leaving room for the customize button behind them; once one does not fit, none after it
/// shows. The arithmetic alone, so that it can be checked without a palette.
struct RowPlan {
    struct Entry {
        ZqReal width = 0;
        /// The customize button listed as a control set: it always shows.
        bool isMenuWidget = false;
    };
    struct Input {
        /// The listed sets, in the list's order.
        std::vector<Entry> listed;
        std::int32_t controlSetCount = 0;
        /// 0 without a customize button.
        ZqReal menuWidth = 0;
        ZqReal available = 0;
        bool margins = false;
    };

    /// The left edge of each listed entry, or none for one that is hidden.
    std::vector<std::optional<ZqReal>> left;
    /// Where the placed sets end, with the end margin.
    ZqReal end = 0;
    bool placedAny = false;

    [[nodiscard]] static RowPlan Make(const Input& input);
};
