#pragma once

#include "platform/lumo/controls/Control.h"
#include "platform/lumo/scrivet/TextLayout.h"

namespace lumoui::controls {

/// Text that tells what is near it. One line is as high as a control, so that its baseline meets theirs in a row.
class Label : public Control {
public:
    explicit Label(std::u16string text = {}, theme::FontRole role = theme::FontRole::kBody);

    void SetText(std::u16string text);
    [[nodiscard]] const std::u16string& GetText() const { return text_; }
    /// Quieter text, for hints and units.
    void SetSecondary(bool secondary);
    /// A colour of its own in place of the theme's text colour, as for a failure; none follows the theme.
    void SetTextColor(std::optional<ColorRGBA> color);
    /// Wraps within the width it is given; a wrapping label is as tall as its lines.
    void SetWrapWidth(std::optional<float> width);
    /// Of a wrapping label, the most lines it shows; 0 for all. The last line shown ends in an ellipsis.
    void SetMaxLines(int lines);
    /// Keeps room for this text however short its own text is, as a counter that its figures change does, so that
    /// a longer text shown later fits the place it was laid out in. Its text stands in the middle of that room.
    void SetRoomFor(std::u16string sample);
    /// Where its lines stand within its width: left, centred or right; the start of a line until it is given one.
    void SetAlignment(scrivet::TextAlignment alignment);
    [[nodiscard]] scrivet::TextAlignment GetAlignment() const { return Format().alignment; }

    SizeF GetPreferredSize() const override;
    /// Whether it is laid out narrower than its one line of text, or its text wraps to more lines than it shows: the
    /// text then ends in an ellipsis.
    [[nodiscard]] bool IsShortened() const;

protected:
    void UI_DrawContent(Scrivet& context) override;
    [[nodiscard]] const scrivet::Font& LabelFont() const { return Theme().FontFor(role_); }
    [[nodiscard]] virtual ColorRGBA TextColor() const;
    [[nodiscard]] scrivet::TextFormat Format() const;

private:
    std::u16string text_;
    theme::FontRole role_;
    bool secondary_ = false;
    std::optional<ColorRGBA> color_;
    std::optional<float> wrapWidth_;
    int maxLines_ = 0;
    std::u16string roomFor_;
    std::optional<scrivet::TextAlignment> alignment_;
};

} // namespace lumoui::controls
