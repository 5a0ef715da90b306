/*
 * Computes a tab's frame and look from plain numbers, without touching any view.
 */
#include "plugin/panels/tabs/PanelTabMetrics.h"

#include "plugin/panels/tabs/TabAreaLayout.h"

#include <algorithm>
#include <cmath>

namespace panel_tab {

ZqRect Frame(ZqReal textWidth, bool largeTabs)
{
    // Widths of 80.7 and 300 become 80 and 126, giving frames 114 and 160 wide; a negative width
    // gives 34.
    const ZqReal width = std::min(std::trunc(std::max<ZqReal>(textWidth, 0)), kTextWidthCap);
    return {0, 0, width + kHorizontalAllowance, TabAreaLayout::StripHeight(largeTabs)};
}

Look LookOf(const ZqRect& frame, bool selected, bool hilited, bool lastTab)
{
    ZqRect shape{0, 0, frame.Width(), frame.Height()};
    if (lastTab)
        shape.right -= 1;
    shape.bottom -= 1;
    // Hiliting wins over selection.
    const Colour fill = hilited ? Colour::kHilitedFill : selected ? Colour::kSelectedFill : Colour::kNormalFill;
    return {fill, hilited ? Font::kHilited : Font::kNormal, shape};
}

} // namespace panel_tab
