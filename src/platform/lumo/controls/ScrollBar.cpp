/*
 * Converts between a scroll offset and the place of the thumb on its track, and draws the thumb.
 * Drawing and dragging share Thumb, so both must pass the same track and minimum to agree.
 */
#include "platform/lumo/controls/ScrollBar.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <algorithm>

namespace lumoui::controls {

std::pair<float, float> ScrollBarGeometry::Thumb(float track, float minimum) const
{
    if (!IsNeeded())
        return {0, track};
    // A view of 200 on a content of 800 gives a track of 100 a thumb of 25, or 30 if that is the
    // minimum. The inner min keeps the clamp's bounds in order on a track shorter than the
    // minimum.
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
    // Inverse of Thumb: with that thumb of 30, position 45 and grab 10 give 35 / 70 * 600 = 300.
    return (position - grab) / travel * MaximumOffset();
}

void DrawScrollBar(Scrivet& context, const RectF& track, const ScrollBarGeometry& geometry)
{
    if (!geometry.IsNeeded())
        return;
    const auto& theme = theme::CurrentTheme();
    const bool vertical = track.height >= track.width;
    const float thickness = vertical ? track.width : track.height;
    const auto [start, length] = geometry.Thumb(vertical ? track.height : track.width, 3 * thickness);
    const RectF thumb = vertical ? RectF{track.x, track.y + start, track.width, length}
                                 : RectF{track.x + start, track.y, length, track.height};
    context.FillRect(thumb, theme.Color(theme::ColorRole::kOutline), thickness / 2);
}

} // namespace lumoui::controls
