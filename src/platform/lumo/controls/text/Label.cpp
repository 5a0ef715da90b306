#include "platform/lumo/controls/text/Label.h"

#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/scrivet/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;

Label::Label(std::u16string text, theme::FontRole role)
    : text_(std::move(text))
    , role_(role)
{
}

void Label::SetText(std::u16string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    Invalidate();
}

void Label::SetSecondary(bool secondary)
{
    secondary_ = secondary;
    Invalidate();
}

void Label::SetTextColor(std::optional<ColorRGBA> color)
{
    if (color == color_)
        return;
    color_ = color;
    Invalidate();
}

void Label::SetWrapWidth(std::optional<float> width)
{
    wrapWidth_ = width;
    Invalidate();
}

void Label::SetMaxLines(int lines)
{
    maxLines_ = std::max(lines, 0);
    Invalidate();
}

void Label::SetRoomFor(std::u16string sample)
{
    roomFor_ = std::move(sample);
}

void Label::SetAlignment(scrivet::TextAlignment alignment)
{
    if (alignment_ == alignment)
        return;
    alignment_ = alignment;
    Invalidate();
}

scrivet::TextFormat Label::Format() const
{
    scrivet::TextFormat format;
    // Its text stands in the middle of the room it keeps.
    if (!roomFor_.empty())
        format.alignment = scrivet::TextAlignment::kCenter;
    if (alignment_)
        format.alignment = *alignment_;
    if (wrapWidth_) {
        format.overflow = scrivet::TextOverflow::kWrap;
        format.maxLines = maxLines_;
    }
    return format;
}

SizeF Label::GetPreferredSize() const
{
    const SizeF text = wrapWidth_ && maxLines_ > 0
                           ? scrivet::TextLayout::Cached(text_, LabelFont(), wrapWidth_, Format())->GetSize()
                           : scrivet::MeasureText(text_, LabelFont(), wrapWidth_);
    float width = std::ceil(wrapWidth_ ? std::min(*wrapWidth_, text.width) : text.width);
    if (!roomFor_.empty() && !wrapWidth_)
        width = std::max(width, std::ceil(scrivet::MeasureText(roomFor_, LabelFont(), std::nullopt).width));
    return {width, std::max(Metrics().controlHeight, std::ceil(text.height))};
}

bool Label::IsShortened() const
{
    if (text_.empty())
        return false;
    if (wrapWidth_)
        return maxLines_ > 0
               && scrivet::TextLayout::Cached(text_, LabelFont(), wrapWidth_,
                                              {.overflow = scrivet::TextOverflow::kWrap})
                          ->GetLineCount()
                      > maxLines_;
    return GetBounds().width < std::ceil(scrivet::MeasureText(text_, LabelFont(), std::nullopt).width);
}

ColorRGBA Label::TextColor() const
{
    if (!IsEnabledInTree() || secondary_)
        return Color(ColorRole::kDisabledText);
    return color_.value_or(Color(ColorRole::kText));
}

void Label::UI_DrawContent(Scrivet& context)
{
    context.DrawText(text_, GetLocalBounds(), LabelFont(), TextColor(), Format());
}

} // namespace lumoui::controls
