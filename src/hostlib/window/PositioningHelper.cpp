#include "hostlib/window/IPositioningHelper.h"

#include <algorithm>
#include <optional>

namespace {

bool Inside(const ZqRect& room, ZqPoint topLeft, ZqPoint size)
{
    constexpr ZqReal kSlack = 1e-8;
    return topLeft.x >= room.left - kSlack && topLeft.y >= room.top - kSlack
           && topLeft.x + size.x <= room.right + kSlack && topLeft.y + size.y <= room.bottom + kSlack;
}

/// As close to `topLeft` as the window can stand inside `room`; where the room is too small, its top left.
ZqPoint MovedInside(const ZqRect& room, ZqPoint topLeft, ZqPoint size)
{
    return {std::max(room.left, std::min(topLeft.x, room.right - size.x)),
            std::max(room.top, std::min(topLeft.y, room.bottom - size.y))};
}

} // namespace

ZqPoint ChoosePlacement(IPositioningHelper& helper, const ZqRect& anchor, ZqPoint size, const ZqRect& room)
{
    helper.ResetPositions();
    helper.InitPositions(anchor);
    ZqPoint candidate;
    std::optional<ZqPoint> first;
    bool more = true;
    // A helper answers at most a handful; the bound only guards against one that never says it is done.
    for (int tries = 0; tries < 64 && more; ++tries) {
        more = helper.GetNextPosition(candidate);
        if (Inside(room, candidate, size)) {
            helper.OnPlaced();
            return candidate;
        }
        first = first.value_or(candidate);
        // A helper that has a single place, as a pinned window, keeps it wherever it is.
        if (!more && tries == 0)
            return candidate;
    }
    helper.OnPlaced();
    // Nowhere fits, as when the anchor has left the room: the window waits at the room's edge nearest its first place.
    return MovedInside(room, first.value_or(candidate), size);
}
