#pragma once

#include "hostlib/base/ZqPageSize.h"
#include "hostlib/base/ZqString.h"

#include <cmath>
#include <vector>

/// The user's custom page sizes, name for name, in their order.
struct PageSizePresets {
    std::vector<ZqString> names;
    std::vector<ZqPageSize> sizes;
};

/// The dialog's fields show six decimals, rounded: a size read back from them differs from the preset's by less than
/// this when the user left it alone, and by at least the step of the last decimal shown when they changed it.
inline constexpr ZqReal kShownSizeTolerance = 6e-7;

/// Whether what the presets dialog shows for a preset still says what the preset holds. A preset that is merely
/// selected and confirmed keeps its size and resolution and does not count as edited.
[[nodiscard]] inline bool IsUnchangedPreset(const ZqString& name, const ZqPageSize& size, const ZqString& shownName,
                                            ZqReal shownWidth, ZqReal shownHeight)
{
    return name.GetWideString() == shownName.GetWideString() && std::abs(size.width - shownWidth) < kShownSizeTolerance
           && std::abs(size.height - shownHeight) < kShownSizeTolerance;
}
