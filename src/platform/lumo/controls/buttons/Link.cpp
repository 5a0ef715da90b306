/*
 * Measures and draws a line of text that ButtonBase makes clickable, in the accent colour while
 * enabled.
 */
#include "platform/lumo/controls/buttons/Link.h"

#include "platform/lumo/scrivet/Scrivet.h"

#include <cmath>

namespace lumoui::controls {

using theme::ColorRole;

Link::Link(std::u16string text)
    : text_(std::move(text))
{
}

void Link::SetText(std::u16string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    Invalidate();
}

SizeF Link::GetPreferredSize() const
{
    // Rounded up, so that bounds of this size are never narrower than the measured text.
    return {std::ceil(scrivet::MeasureText(text_, BodyFont()).width), Metrics().controlHeight};
}

void Link::UI_DrawContent(Scrivet& context)
{
    const auto look = GetLook();
    scrivet::TextFormat format;
    // The underline spans the whole text; a disabled link gets none, even under the mouse.
    if (look.enabled && look.hovered)
        format.underlineLength = text_.size();
    const ColorRGBA ink = look.enabled ? Color(ColorRole::kAccent) : Color(ColorRole::kDisabledText);
    context.DrawText(text_, GetLocalBounds(), BodyFont(), ink, format);
}

} // namespace lumoui::controls
