#include "host/selection/PastePlacement.h"

#include <cmath>

namespace PastePlacement {

ZqPoint OffsetFor(const Request& request)
{
    if (request.visible.IsEmpty() || request.items.IsEmpty())
        return {};
    std::optional<ZqRect> beside = request.lastPasted;
    if (!beside && request.originalThere)
        beside = request.items;
    if (beside) {
        // The copy has the items' size, whatever size the one before it was given since.
        const ZqRect next = ZqRect::FromSize(beside->LeftTop() + kStep, request.items.Width(), request.items.Height());
        if (request.visible.RectIn(next))
            return next.LeftTop() - request.items.LeftTop();
    } else if (request.fromDocument && request.visible.RectIn(request.items)) {
        return {};
    }
    const ZqPoint centred = request.visible.GetCenter() - request.items.GetCenter();
    return {std::round(centred.x), std::round(centred.y)};
}

} // namespace PastePlacement
