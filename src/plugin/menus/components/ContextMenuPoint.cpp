/*
 * Tests the selection's lower corners against the view, left one first.
 */
#include "plugin/menus/components/ContextMenuPoint.h"

#include <cmath>

namespace {

ZqPoint Truncated(ZqPoint point)
{
    // Rounds toward zero: 10.7 becomes 10, and -10.7 becomes -10.
    return {std::trunc(point.x), std::trunc(point.y)};
}

} // namespace

ZqPoint ContextMenuPoint(const ZqRect& view, const std::optional<ZqRect>& selection)
{
    if (!selection)
        return Truncated(view.LeftTop());
    for (const auto corner : {ZqRect::kLeftBottom, ZqRect::kRightBottom}) {
        if (const ZqPoint point = selection->GetPoint(corner); view.PointIn(point))
            return Truncated(point);
    }
    return Truncated(view.LeftTop());
}
