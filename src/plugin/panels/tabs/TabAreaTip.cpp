/*
 * Hit-tests tab frames for a tooltip in two passes that both start at the first selected tab, so
 * with no selection no frame is tested.
 */
#include "plugin/panels/tabs/TabAreaTip.h"

#include <cmath>

namespace {

bool Hits(const TabForTip& tab, ZqPoint point)
{
    const ZqReal x = std::trunc(point.x), y = std::trunc(point.y);
    return tab.visible && x >= tab.frame.left && x < tab.frame.right && y >= tab.frame.top && y < tab.frame.bottom;
}

} // namespace

std::optional<std::size_t> TabUnderPoint(const std::vector<TabForTip>& tabs, ZqPoint point)
{
    std::optional<std::size_t> selected;
    for (std::size_t i = 0; i < tabs.size() && !selected; ++i)
        if (tabs[i].selected)
            selected = i;
    if (!selected)
        return std::nullopt;
    for (std::size_t i = *selected; i < tabs.size(); ++i)
        if (Hits(tabs[i], point))
            return i;
    // The condition reads i before lowering it: with tab 2 selected the body sees 1 and then 0,
    // with tab 0 selected it never runs.
    for (std::size_t i = *selected; i-- > 0;)
        if (Hits(tabs[i], point))
            return i;
    return std::nullopt;
}
