#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <array>
#include <cstdint>

/// Where the options' window goes beside the place of the new content: against its right edge, first reaching down
/// from just above its middle, then reaching up from just below it, then the same against its left edge; the first
/// again is the last resort. All in one space, the screen's layout units.
class OnCanvasOptionsExpandedTrayPositioningHelper {
public:
    /// Starts again beside `anchor`, for a window of `size`.
    void InitPositions(const lumoui::RectF& anchor, lumoui::SizeF size);
    /// Starts again from the first place.
    void ResetPositions() { index_ = -1; }
    /// The next place's top left; true while more places follow.
    bool GetNextPosition(lumoui::PointF& position);

    /// The first place that lets the whole window lie in `room`, else the last resort.
    [[nodiscard]] static lumoui::PointF Place(const lumoui::RectF& anchor, lumoui::SizeF size,
                                              const lumoui::RectF& room);

    /// How far the window reaches past the anchor's middle: half the nudge.
    static constexpr float kHalfNudge = 28.0f * 0.5f;

private:
    enum Candidate : uint32_t { kRightDown = 0, kRightUp = 1, kLeftDown = 2, kLeftUp = 3 };
    static constexpr std::array<Candidate, 5> kCandidates{kRightDown, kRightUp, kLeftDown, kLeftUp, kRightDown};

    lumoui::RectF anchor_;
    lumoui::SizeF size_;
    int32_t index_ = -1;
};
