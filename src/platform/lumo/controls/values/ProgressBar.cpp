/*
 * Draws a rounded track and, over it, either the part done or a row of dashes while busy. The
 * setters redraw only on a real change, so they can be called often. The value is kept while the
 * bar is busy and shows again afterwards.
 */
#include "platform/lumo/controls/values/ProgressBar.h"

#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;

void ProgressBar::SetValue(float value)
{
    // Tested first, since std::clamp hands a NaN back, and a NaN equals nothing, not even itself.
    const float held = std::isnan(value) ? 0 : std::clamp(value, 0.f, 1.f);
    if (held == value_)
        return;
    value_ = held;
    Invalidate();
}

void ProgressBar::SetBusy(bool busy)
{
    if (busy == busy_)
        return;
    busy_ = busy;
    Invalidate();
}

SizeF ProgressBar::GetPreferredSize() const
{
    return {Metrics().Spacing(40), Metrics().controlHeight};
}

void ProgressBar::UI_DrawContent(Scrivet& context)
{
    const float thickness = Metrics().Spacing(1.5f);
    const RectF track = GetLocalBounds().Centered({GetBounds().width, thickness});
    context.FillRect(track, Color(ColorRole::kPressedFill), thickness / 2);
    if (busy_) {
        DrawDashes(context, track, thickness);
        return;
    }
    if (value_ <= 0)
        return;
    RectF done = track;
    // Never shorter than it is thick, so that the round ends keep their shape: 1% of 200 is 2,
    // drawn as 6 where the bar is 6 thick.
    done.width = std::max(thickness, track.width * value_);
    context.FillRect(done, Color(IsEnabledInTree() ? ColorRole::kAccent : ColorRole::kDisabledText), thickness / 2);
}

void ProgressBar::DrawDashes(Scrivet& context, const RectF& track, float thickness)
{
    const float dash = Metrics().Spacing(2);
    const ColorRGBA color = Color(IsEnabledInTree() ? ColorRole::kAccent : ColorRole::kDisabledText);
    // Gaps are as long as dashes, and the last dash is cut at the track's end: on 100 units with
    // dashes of 8, it starts at 96 and is 4 long.
    for (float x = track.x; x < track.x + track.width; x += 2 * dash)
        context.FillRect({x, track.y, std::min(dash, track.x + track.width - x), thickness}, color, thickness / 2);
}

} // namespace lumoui::controls
