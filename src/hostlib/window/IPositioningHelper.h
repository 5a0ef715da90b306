#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <vector>

/// On a floating window's boss: where the window may go beside an anchor rectangle, as a sequence of candidate
/// top-left points that the placement service tries in turn. Coordinates are screen pixels.
class IPositioningHelper : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPositioningHelper");

    /// The next call of GetNextPosition answers the first candidate.
    virtual void ResetPositions() = 0;
    /// Takes the window's present size and the anchor; starts before the first candidate.
    virtual void InitPositions(const ZqRect& anchor) = 0;
    /// Fills the next candidate; false when this was the last one (later calls repeat it).
    virtual bool GetNextPosition(ZqPoint& topLeft) = 0;
    virtual void OnPlaced() { }
    [[nodiscard]] virtual bool WantsPlacement() const { return true; }
    /// Points that the helper wants kept free; the service leaves them alone.
    [[nodiscard]] virtual std::vector<std::int64_t> GetReservedPoints() const { return {}; }
};

/// Places a window with its helper: the first candidate at which the window of `size` lies wholly inside `room`. Where
/// none does, the first candidate moved just inside the room, unless the helper has only the one place (a pinned
/// window), which it keeps. Answers the chosen top left.
[[nodiscard]] ZqPoint ChoosePlacement(IPositioningHelper& helper, const ZqRect& anchor, ZqPoint size,
                                      const ZqRect& room);
