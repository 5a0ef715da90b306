#pragma once

#include "platform/lumo/scrivet/Types.h"

namespace lumoui::controls {

/// Where the thumb of a scroll bar lies: what is shown of a length that is longer than its view.
struct ScrollBarGeometry {
    float viewLength = 0;
    float contentLength = 0;
    float offset = 0;

    /// There is something to scroll.
    [[nodiscard]] bool IsNeeded() const { return contentLength > viewLength + 0.5f && viewLength > 0; }
    [[nodiscard]] float MaximumOffset() const { return contentLength > viewLength ? contentLength - viewLength : 0; }
    /// The thumb within a track of that length, as a start and a length; never shorter than `minimum`.
    [[nodiscard]] std::pair<float, float> Thumb(float track, float minimum) const;
    /// The offset that brings the point `grab` of the thumb, counted from its start, to `position` along the track;
    /// not yet held within the content.
    [[nodiscard]] float OffsetForThumbAt(float position, float grab, float track, float minimum) const;
};

/// A thin bar at the edge of a scrolling view; vertical when the track is taller than wide.
void DrawScrollBar(Scrivet& context, const RectF& track, const ScrollBarGeometry& geometry);

} // namespace lumoui::controls
