#pragma once

#include "hostlib/base/ZqPageSize.h"
#include "hostlib/base/ZqString.h"

#include <vector>

/// The user's custom page sizes, name for name, in their order.
struct PageSizePresets {
    std::vector<ZqString> names;
    std::vector<ZqPageSize> sizes;
};

/// Whether what the presets dialog shows for a preset still says what the preset holds. A preset that is merely
/// selected and confirmed keeps its resolution and does not count as edited.
[[nodiscard]] inline bool IsUnchangedPreset(const ZqString& name, const ZqPageSize& size, const ZqString& shownName,
                                            ZqReal shownWidth, ZqReal shownHeight)
{
    return name.GetWideString() == shownName.GetWideString() && size.width == shownWidth && size.height == shownHeight;
}
