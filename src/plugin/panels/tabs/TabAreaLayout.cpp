#include "plugin/panels/tabs/TabAreaLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

std::int16_t Whole(ZqReal value)
{
    const ZqReal rounded = std::trunc(value);
    return static_cast<std::int16_t>(std::clamp<ZqReal>(rounded, std::numeric_limits<std::int16_t>::min(),
                                                        std::numeric_limits<std::int16_t>::max()));
}

} // namespace

// The widths are kept in storage sized to the tabs laid out, so that a strip of thirty tabs or more writes past
// nothing.
std::vector<ZqReal> TabAreaLayout::Lay(const std::vector<ZqReal>& tabWidths)
{
    if (tabWidths.size() < 2)
        return {};
    count_ = 0;
    widths_.assign(tabWidths.size(), 0);
    offsets_.assign(tabWidths.size(), 0);
    ZqReal total = 0;
    for (std::size_t i = 0; i < tabWidths.size(); ++i) {
        count_ = static_cast<std::int16_t>(std::min<std::size_t>(i + 1, std::numeric_limits<std::int16_t>::max()));
        widths_[i] = Whole(tabWidths[i]);
        offsets_[i] = i > 0 ? widths_[i - 1] : 0;
        total += widths_[i];
    }
    if (total == 0)
        return {};
    std::vector<ZqReal> lefts(tabWidths.size());
    ZqReal left = 0;
    for (std::size_t i = 0; i < tabWidths.size(); ++i) {
        lefts[i] = left;
        left += widths_[i];
    }
    return lefts;
}
