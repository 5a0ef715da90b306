/*
 * Converts between a scroll offset and the place of a thumb on its track, draws that thumb and
 * follows a drag of it. Drawing and dragging both take the thumb from ScrollBarGeometry::Thumb
 * with the same shortest length, so the thumb that is pressed is the one that is seen. A drag runs
 * from Press through Move to Release, and the grab point is the only state kept between them.
 */
#include "platform/lumo/controls/containers/ScrollBar.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <algorithm>

namespace lumoui::controls {

std::pair<float, float> ScrollBarGeometry::Thumb(float track, float minimum) const
{
    if (!IsNeeded())
        return {0, track};
    // A track of 100 with a view of 50 on content of 200 gives a thumb of 25, which leaves 75 to
    // travel. The lower bound is held to the track because std::clamp needs its bounds in order.
    const float length = std::clamp(track * viewLength / contentLength, std::min(minimum, track), track);
    const float travel = track - length;
    const float at = MaximumOffset() > 0 ? travel * std::clamp(offset / MaximumOffset(), 0.f, 1.f) : 0;
    return {at, length};
}

float ScrollBarGeometry::OffsetForThumbAt(float position, float grab, float track, float minimum) const
{
    const float travel = track - Thumb(track, minimum).second;
    if (travel <= 0)
        return 0;
    // The inverse of Thumb, with the position counted from the track's start. The result is not
    // clamped: a pointer beyond either end gives an offset out of range, which the caller has to
    // limit.
    return (position - grab) / travel * MaximumOffset();
}

namespace {

/// A thumb is never shorter than three times the bar is thick.
float ShortestThumb(float thickness)
{
    return 3 * thickness;
}

} // namespace

void DrawScrollBar(Scrivet& context, const RectF& track, const ScrollBarGeometry& geometry)
{
    if (!geometry.IsNeeded())
        return;
    const auto& theme = theme::CurrentTheme();
    // A square track counts as vertical, here and in IsVertical alike.
    const bool vertical = track.height >= track.width;
    const float thickness = vertical ? track.width : track.height;
    const auto [start, length] = geometry.Thumb(vertical ? track.height : track.width, ShortestThumb(thickness));
    const RectF thumb = vertical ? RectF{track.x, track.y + start, track.width, length}
                                 : RectF{track.x + start, track.y, length, track.height};
    context.FillRect(thumb, theme.Color(theme::ColorRole::kOutline), thickness / 2);
}

RectF RightScrollTrack(const RectF& bounds, float width)
{
    return {bounds.Right() - width - 2, bounds.y + 2, width, bounds.height - 4};
}

RectF BottomScrollTrack(const RectF& bounds, float height, float corner)
{
    // The corner is taken off the far end: bounds 200 wide from 0 with a corner of 10 give a track
    // from 2 to 188.
    return {bounds.x + 2, bounds.Bottom() - height - 2, bounds.width - 4 - corner, height};
}

namespace {

bool IsVertical(const RectF& track)
{
    return track.height >= track.width;
}

} // namespace

std::optional<float> ScrollThumbDrag::Press(const ScrollBarGeometry& geometry, const RectF& track, PointF at)
{
    const bool vertical = IsVertical(track);
    // The reach is two units wider on both sides across the bar, as much as the track functions
    // leave free at the edge.
    const RectF reach = vertical ? track.Inset({-2, 0, -2, 0}) : track.Inset({0, -2, 0, -2});
    if (!geometry.IsNeeded() || !reach.Contains(at))
        return std::nullopt;
    const float length = vertical ? track.height : track.width;
    const auto [start, thumb] = geometry.Thumb(length, ShortestThumb(vertical ? track.width : track.height));
    const float along = vertical ? at.y : at.x;
    const float within = along - (vertical ? track.y : track.x) - start;
    // A press on the thumb keeps its grab point, so nothing jumps: with the thumb at 75 to 100, a
    // press at 85 grabs 10 and gives the same offset back. A press elsewhere on the track centres
    // the thumb on the pointer: at 20 the grab is 12.5, and the offset becomes a tenth of the
    // maximum.
    grab_ = within >= 0 && within < thumb ? within : thumb / 2;
    return Move(geometry, track, along);
}

std::optional<float> ScrollThumbDrag::Move(const ScrollBarGeometry& geometry, const RectF& track, float along) const
{
    if (!grab_)
        return std::nullopt;
    // Worked out from the pointer's position and not from its steps, so rounding does not add up
    // over a drag.
    if (IsVertical(track))
        return geometry.OffsetForThumbAt(along - track.y, *grab_, track.height, ShortestThumb(track.width));
    return geometry.OffsetForThumbAt(along - track.x, *grab_, track.width, ShortestThumb(track.height));
}

bool ScrollThumbDrag::Release()
{
    // Read before the reset, to tell the caller whether a drag was under way.
    const bool dragging = grab_.has_value();
    grab_.reset();
    return dragging;
}

} // namespace lumoui::controls
