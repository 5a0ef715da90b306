/*
 * Turns typed text into a number within a range and back. Typing changes only the text; UI_Commit
 * parses it, checks the range and either refuses it or stores the rounded number through SetValue,
 * which rewrites the text. Arrow keys and the two drawn arrows meet in StepBy, which commits at
 * once and clamps instead of refusing. Parse and Format are static and independent of the locale,
 * and Format's output can be read back by Parse.
 */
#include "platform/lumo/controls/values/NumberField.h"

#include "platform/lumo/controls/pictures/ControlIcons.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace lumoui::controls {

namespace keys = ui::keys;

// A maximum below the minimum is raised to it, so (10, 5) holds only 10; std::clamp in SetValue
// needs the limits in order.
NumberField::NumberField(double minimum, double maximum, int decimals)
    : minimum_(minimum)
    , maximum_(std::max(minimum, maximum))
    , decimals_(std::clamp(decimals, 0, 6))
    , value_(minimum)
{
    SetText(Format(value_, decimals_));
}

std::optional<double> NumberField::Parse(std::u16string_view text)
{
    std::string ascii;
    for (const char16_t unit : text) {
        // Spaces and no-break spaces are dropped wherever they stand, so "1 000" reads as 1000.
        if (unit == u' ' || unit == 0xA0)
            continue;
        // Numbers never depend on the locale: a point and a comma both separate the decimals.
        const bool allowed = (unit >= u'0' && unit <= u'9') || unit == u'.' || unit == u',' || unit == u'-'
                             || unit == u'+' || unit == 0x2212;
        if (!allowed)
            return {};
        // "2,5" becomes "2.5", and the Unicode minus sign becomes a hyphen. "1,234.5" ends up with
        // two points and is refused below.
        ascii += unit == u',' ? '.' : unit == 0x2212 ? '-' : static_cast<char>(unit);
    }
    // std::from_chars takes a leading minus but no plus.
    if (!ascii.empty() && ascii.front() == '+')
        ascii.erase(0, 1);
    if (ascii.empty() || ascii.front() == '+')
        return {};
    double value = 0;
    const char* end = ascii.data() + ascii.size();
    // Parsing may stop early without an error, as after the 5 in "5-3", so the whole text must
    // have been used.
    const auto [stop, error] = std::from_chars(ascii.data(), end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return {};
    return value;
}

std::u16string NumberField::Format(double value, int decimals)
{
    decimals = std::clamp(decimals, 0, 6);
    // Halves round away from zero, as people round, not to even.
    const double scale = std::pow(10.0, decimals);
    // 0.125 with two places gives 12.5, then 13, then 0.13.
    const double rounded = std::round(value * scale) / scale;
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed, decimals);
    // A number too long for the buffer, such as 1e70 written out, gives an empty text.
    if (error != std::errc{})
        return {};
    std::string text(buffer, end);
    // Only behind a point: "2.50" becomes "2.5" and "3.00" becomes "3", but "100" keeps its zeros.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.')
            text.pop_back();
    }
    // -0.4 with no places rounds to minus zero, which would show its sign.
    if (text == "-0")
        text = "0";
    return lumocore::ToUTF16(text);
}

void NumberField::SetValue(double value)
{
    // The value keeps its full precision here and only the text is rounded: 2.346 with two places
    // shows 2.35.
    value_ = std::clamp(value, minimum_, maximum_);
    SetText(Format(value_, decimals_));
}

SizeF NumberField::GetPreferredSize() const
{
    return {Metrics().Spacing(20), Metrics().controlHeight};
}

bool NumberField::UI_Commit()
{
    const auto parsed = Parse(GetText());
    std::optional<Refusal> refusal;
    if (!parsed)
        refusal = Refusal::kNotANumber;
    else if (*parsed < minimum_)
        refusal = Refusal::kTooSmall;
    else if (*parsed > maximum_)
        refusal = Refusal::kTooLarge;
    if (refusal) {
        GetModel().SelectAll();
        Invalidate();
        if (onRefuse_)
            onRefuse_(*refusal);
        return false;
    }
    // Rounded to what the field shows, so that the value is what the user sees.
    const double shown = Parse(Format(*parsed, decimals_)).value_or(*parsed);
    // Clamped once more on the way, as rounding may step past a limit that the typed number kept.
    SetValue(shown);
    NotifyCommitted();
    return true;
}

void NumberField::StepBy(int steps)
{
    // Starts from what is typed, even if not committed: with 5 stored and "12" in the field, a
    // step up of 1 gives 13. Text that is no number falls back to the stored value.
    const double from = Parse(GetText()).value_or(value_);
    SetValue(from + step_ * steps);
    GetModel().SelectAll();
    NotifyChanged();
    NotifyCommitted();
}

bool NumberField::UI_DoFieldKey(const KeyboardEvent& event)
{
    if (event.modifiers & (ui::kControl | ui::kAlt))
        return false;
    if (event.key != keys::kUp && event.key != keys::kDown)
        return false;
    const int steps = (event.modifiers & ui::kShift) ? 10 : 1;
    StepBy(event.key == keys::kUp ? steps : -steps);
    return true;
}

float NumberField::TrailingRoom() const
{
    return Metrics().Spacing(4);
}

RectF NumberField::ArrowBox(bool up) const
{
    const RectF bounds = GetLocalBounds();
    const float width = Metrics().Spacing(4);
    const float half = bounds.height / 2;
    return {bounds.Right() - width - Metrics().Spacing(1), up ? bounds.y + 1 : bounds.y + half - 1, width, half};
}

bool NumberField::UI_DoMouseDown(UI_Node& target, const MouseEvent& event)
{
    // The two boxes overlap by two units around the middle; the upper one is tried first and wins
    // there.
    for (const bool up : {true, false}) {
        if (event.button == ui::MouseButton::kLeft && ArrowBox(up).Contains(event.position)) {
            StepBy(up ? 1 : -1);
            return true;
        }
    }
    return TextField::UI_DoMouseDown(target, event);
}

void NumberField::UI_DrawContent(Scrivet& context)
{
    TextField::UI_DrawContent(context);
    const ColorRGBA ink = InkColor();
    for (const bool up : {true, false}) {
        const RectF box = ArrowBox(up);
        const float side = Metrics().Spacing(3);
        const RectF icon{box.Center().x - side / 2, up ? box.Bottom() - side + 2 : box.y - 2, side, side};
        DrawControlIcon(context, up ? ControlIcon::kChevronUp : ControlIcon::kChevronDown, icon, ink);
    }
}

} // namespace lumoui::controls
