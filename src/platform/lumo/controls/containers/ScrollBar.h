#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <optional>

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

/// The track of a vertical bar `width` wide along the right edge of `bounds`, in from the edges.
[[nodiscard]] RectF RightScrollTrack(const RectF& bounds, float width);

/// The track of a horizontal bar `height` high along the bottom edge of `bounds`, in from the edges, leaving `corner`
/// free at the right for a vertical bar.
[[nodiscard]] RectF BottomScrollTrack(const RectF& bounds, float height, float corner);

/// The mouse dragging the thumb of a scroll bar, from the press on its track to the release; the bar is vertical when
/// its track is taller than wide.
class ScrollThumbDrag {
public:
    /// A press at `at`: when it falls on the track of a bar that has something to scroll, the drag begins and the
    /// answer is the offset to scroll to. A press on the thumb holds it where it was taken; one beside it brings the
    /// thumb's middle there.
    [[nodiscard]] std::optional<float> Press(const ScrollBarGeometry& geometry, const RectF& track, PointF at);
    /// The offset that puts the thumb's held point at `along` (y for a vertical bar, x for a horizontal one), while
    /// the drag lasts.
    [[nodiscard]] std::optional<float> Move(const ScrollBarGeometry& geometry, const RectF& track, float along) const;
    /// Ends the drag; false when there was none.
    bool Release();

private:
    /// Where in the thumb the mouse holds it, while it drags it.
    std::optional<float> grab_;
};

} // namespace lumoui::controls
