/*
 * Draws and measures a mark with a title after it, and keeps the three-way state of the check box.
 * LayOutMark, MarkedWidth and MarkEdgeColor are free functions because the radio button uses them
 * as well. LayOutMark divides the bounds that MarkedWidth asks for, so a change to the spacing in
 * one must be made in the other.
 */
#include "platform/lumo/controls/buttons/CheckBox.h"

#include "platform/lumo/controls/pictures/ControlIcons.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;

namespace {

/// Room on either side for the focus ring, which is drawn along the bounds, clear of the mark and the title.
float RingRoom(const theme::Metrics& metrics)
{
    return metrics.Spacing(1);
}

} // namespace

MarkLayout LayOutMark(const RectF& bounds)
{
    const auto& metrics = theme::CurrentTheme().GetMetrics();
    const float side = metrics.Spacing(4);
    // Rounding keeps the centred mark off half units: a height of 31 and a side of 16 leave 7.5
    // above, which becomes 8.
    const RectF mark{bounds.x + RingRoom(metrics), bounds.y + std::round((bounds.height - side) / 2), side, side};
    const float titleLeft = mark.Right() + metrics.Spacing(2);
    const float titleRight = bounds.Right() - RingRoom(metrics);
    // Bounds too narrow for the mark give the title a width of zero, never a negative one.
    return {mark, {titleLeft, bounds.y, std::max(0.f, titleRight - titleLeft), bounds.height}};
}

float MarkedWidth(std::u16string_view title)
{
    const auto& theme = theme::CurrentTheme();
    const auto& metrics = theme.GetMetrics();
    const float side = metrics.Spacing(4) + 2 * RingRoom(metrics);
    // Without a title the gap after the mark is left out too.
    if (title.empty())
        return side;
    // Rounded up, so that the title is not a fraction too wide for its own preferred size.
    return side + metrics.Spacing(2)
           + std::ceil(scrivet::MeasureText(title, theme.FontFor(theme::FontRole::kBody)).width);
}

ColorRGBA MarkEdgeColor(bool enabled, bool hovered)
{
    const auto& theme = theme::CurrentTheme();
    if (!enabled)
        return theme.Color(ColorRole::kOutline);
    // A control's usual outline is too faint around a mark this small on the dark ground.
    return hovered ? theme.Color(ColorRole::kText) : theme.Color(ColorRole::kText).Faded(0.45f);
}

void CheckBox::SetTitle(std::u16string title)
{
    if (title == title_)
        return;
    title_ = std::move(title);
    Invalidate();
}

CheckBox::CheckBox(std::u16string title)
    : title_(std::move(title))
{
}

void CheckBox::SetState(State state)
{
    if (state == state_)
        return;
    state_ = state;
    Invalidate();
}

SizeF CheckBox::GetPreferredSize() const
{
    return {MarkedWidth(title_), Metrics().controlHeight};
}

void CheckBox::UI_Activated()
{
    // Mixed becomes checked, as only a checked box is unchecked. The state is set directly because
    // Activate redraws and tells the listener afterwards; SetState tells no listener.
    state_ = state_ == State::kChecked ? State::kUnchecked : State::kChecked;
}

void CheckBox::UI_DrawContent(Scrivet& context)
{
    const auto look = GetLook();
    const auto layout = LayOutMark(GetLocalBounds());
    const float radius = Metrics().cornerRadius / 2;
    // A disabled box that is checked or mixed takes the other branch: it keeps its icon, but in
    // the ink colour on a plain face instead of white on the accent.
    if (state_ != State::kUnchecked && look.enabled) {
        context.FillRect(layout.mark, Color(ColorRole::kAccent), radius);
        DrawControlIcon(context, state_ == State::kChecked ? ControlIcon::kCheck : ControlIcon::kMixed, layout.mark,
                        kWhite);
    } else {
        context.FillRect(layout.mark, FaceColor(), radius);
        context.FrameRect(layout.mark, MarkEdgeColor(look.enabled, look.hovered), radius);
        if (state_ != State::kUnchecked)
            DrawControlIcon(context, state_ == State::kChecked ? ControlIcon::kCheck : ControlIcon::kMixed, layout.mark,
                            InkColor());
    }
    context.DrawText(title_, layout.title, BodyFont(), InkColor());
}

} // namespace lumoui::controls
