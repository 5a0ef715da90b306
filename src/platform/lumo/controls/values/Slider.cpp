/*
 * Maps a thumb on a track to a number held to steps within a range. Mouse and keys go through
 * SetByUser, which tells the listener only if the held value really changed, while SetValue and
 * SetRange stay silent. Each user action is framed by the tracking callbacks: a drag from button
 * down to button up, a key press all at once in StepByKey. ThumbCentre and ValueAt are each
 * other's inverse and share the same track geometry.
 */
#include "platform/lumo/controls/values/Slider.h"

#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;
namespace keys = ui::keys;

// Held divides by the step, so zero, a negative step or a NaN becomes 1.
Slider::Slider(double minimum, double maximum, double step)
    : minimum_(minimum)
    , maximum_(std::max(minimum, maximum))
    , step_(step > 0 ? step : 1)
    , value_(minimum)
{
    SetFocusable(true);
}

void Slider::SetRange(double minimum, double maximum)
{
    if (std::isnan(minimum) || std::isnan(maximum))
        return;
    minimum_ = minimum;
    maximum_ = std::max(minimum, maximum);
    // Moves the value onto the new range and its steps, which count from the new minimum.
    value_ = Held(value_);
    Invalidate();
}

void Slider::SetKeySteps(double arrow, double page)
{
    // Not a number is no step: the defaults.
    arrowStep_ = arrow > 0 ? arrow : 0;
    pageStep_ = page > 0 ? page : 0;
}

double Slider::Held(double value) const
{
    // Steps count from the minimum. With 0 to 10 in steps of 4, 9 gives 8, while 10 rounds up to
    // 12 and is cut to 10, so the maximum can be reached even off the steps.
    const double steps = std::round((std::clamp(value, minimum_, maximum_) - minimum_) / step_);
    return std::min(maximum_, minimum_ + steps * step_);
}

void Slider::SetValue(double value)
{
    if (std::isnan(value))
        return;
    const double held = Held(value);
    if (held == value_)
        return;
    value_ = held;
    Invalidate();
}

void Slider::SetByUser(double value)
{
    // Compared after rounding to a step, so a drag that stays within one step reports nothing.
    const double before = value_;
    SetValue(value);
    if (value_ != before && onChange_)
        onChange_();
}

SizeF Slider::GetPreferredSize() const
{
    return {Metrics().Spacing(40), Metrics().controlHeight};
}

float Slider::TrackStart() const
{
    return Metrics().Spacing(2);
}

float Slider::TrackLength() const
{
    // At least 1, because ValueAt divides by it, even before the control has a size.
    return std::max(1.f, GetBounds().width - 2 * TrackStart());
}

float Slider::ThumbCentre() const
{
    const double range = maximum_ - minimum_;
    // A range of a single value has no fraction; the thumb rests at the start.
    const double fraction = range > 0 ? (value_ - minimum_) / range : 0;
    return TrackStart() + float(fraction) * TrackLength();
}

double Slider::ValueAt(float x) const
{
    // Clamped, so a drag beyond the track holds the end value. With a start of 8, a length of 184
    // and a range of 0 to 100, x = 100 gives 50.
    const double fraction = std::clamp((x - TrackStart()) / TrackLength(), 0.f, 1.f);
    return minimum_ + fraction * (maximum_ - minimum_);
}

bool Slider::UI_DoMouseDown(UI_Node&, const MouseEvent& event)
{
    if (event.button != ui::MouseButton::kLeft)
        return false;
    dragging_ = true;
    SetPressed(true);
    // Comes before the first change, so that a listener can note the old value; the press itself
    // already moves the thumb.
    if (onTrackingBegan_)
        onTrackingBegan_();
    SetByUser(ValueAt(event.position.x));
    return true;
}

bool Slider::UI_DoMouseMove(UI_Node&, const MouseEvent& event)
{
    if (!dragging_)
        return false;
    SetByUser(ValueAt(event.position.x));
    return true;
}

bool Slider::UI_DoMouseUp(UI_Node&, const MouseEvent& event)
{
    if (!dragging_ || event.button != ui::MouseButton::kLeft)
        return false;
    dragging_ = false;
    SetPressed(false);
    if (onTrackingEnded_)
        onTrackingEnded_();
    return true;
}

// A key's step is a drag of its own.
void Slider::StepByKey(double value)
{
    // Both callbacks come even if the value stays, as with an arrow key at the end of the range.
    if (onTrackingBegan_)
        onTrackingBegan_();
    SetByUser(value);
    if (onTrackingEnded_)
        onTrackingEnded_();
}

bool Slider::UI_DoKeyboardEvent(UI_Node&, const KeyboardEvent& event)
{
    if (event.type != KeyboardEvent::Type::kKeyDown || (event.modifiers & (ui::kControl | ui::kAlt)))
        return false;
    const double page = GetPageStep();
    switch (event.key) {
    case keys::kLeft:
    case keys::kDown:
        StepByKey(value_ - GetArrowStep());
        return true;
    case keys::kRight:
    case keys::kUp:
        StepByKey(value_ + GetArrowStep());
        return true;
    case keys::kPageDown:
        StepByKey(value_ - page);
        return true;
    case keys::kPageUp:
        StepByKey(value_ + page);
        return true;
    case keys::kHome:
        StepByKey(minimum_);
        return true;
    case keys::kEnd:
        StepByKey(maximum_);
        return true;
    default:
        return false;
    }
}

void Slider::UI_DrawContent(Scrivet& context)
{
    const auto look = GetLook();
    const float thickness = Metrics().Spacing(1);
    const float middle = GetBounds().height / 2;
    const RectF track{TrackStart(), middle - thickness / 2, TrackLength(), thickness};
    context.FillRect(track, Color(ColorRole::kPressedFill), thickness / 2);
    RectF done = track;
    // Ends under the middle of the thumb, which is drawn later and covers the edge.
    done.width = ThumbCentre() - TrackStart();
    const ColorRGBA accent = look.enabled ? Color(ColorRole::kAccent) : Color(ColorRole::kDisabledText);
    if (done.width > 0)
        context.FillRect(done, accent, thickness / 2);
    const float side = Metrics().Spacing(3.5f);
    const RectF thumb{ThumbCentre() - side / 2, middle - side / 2, side, side};
    const ColorRole rim = look.hovered || look.pressed ? ColorRole::kAccent : ColorRole::kOutline;
    context.FillRect(thumb, look.enabled ? kWhite : Color(ColorRole::kFill), side / 2);
    context.FrameRect(thumb, look.enabled ? Color(rim) : Color(ColorRole::kOutline), side / 2,
                      look.pressed ? 2.f : 1.f);
}

} // namespace lumoui::controls
