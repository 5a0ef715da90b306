#include "hostlib/window/IPositioningHelper.h"

namespace {

bool Inside(const ZqRect& room, ZqPoint topLeft, ZqPoint size)
{
    constexpr ZqReal kSlack = 1e-8;
    return topLeft.x >= room.left - kSlack && topLeft.y >= room.top - kSlack
           && topLeft.x + size.x <= room.right + kSlack && topLeft.y + size.y <= room.bottom + kSlack;
}

} // namespace

ZqPoint ChoosePlacement(IPositioningHelper& helper, const ZqRect& anchor, ZqPoint size, const ZqRect& room)
{
    helper.ResetPositions();
    helper.InitPositions(anchor);
    ZqPoint candidate;
    // A helper answers at most a handful; the bound only guards against one that never says it is done.
    for (int tries = 0; tries < 64; ++tries) {
        const bool more = helper.GetNextPosition(candidate);
        if (Inside(room, candidate, size) || !more)
            break;
    }
    helper.OnPlaced();
    return candidate;
}
