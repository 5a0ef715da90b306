#pragma once

#include "platform/lumo/controls/text/TextField.h"

#include <optional>
#include <string>

namespace lumoui::controls {

/// A field for a number within a range. The arrow keys and its arrows step the number; a text that is no number, or
/// lies outside the range, is refused: the field keeps the focus and its text, selected, and tells why.
class NumberField : public TextField {
public:
    /// Why a text was refused, for the message that the dialog shows.
    enum class Refusal { kNotANumber, kTooSmall, kTooLarge };

    NumberField(double minimum, double maximum, int decimals = 0);

    void SetValue(double value);
    [[nodiscard]] double GetValue() const { return value_; }
    void SetStep(double step) { step_ = step; }
    [[nodiscard]] double GetMinimum() const { return minimum_; }
    [[nodiscard]] double GetMaximum() const { return maximum_; }

    void SetOnRefuse(std::function<void(Refusal)> onRefuse) { onRefuse_ = std::move(onRefuse); }

    /// The number a text stands for: digits with one point or comma, a sign and spaces round it; nothing else.
    [[nodiscard]] static std::optional<double> Parse(std::u16string_view text);
    /// The value as the field shows it, with `decimals` places and no zeros after the point.
    [[nodiscard]] static std::u16string Format(double value, int decimals);

    SizeF GetPreferredSize() const override;
    bool StretchesAlong() const override { return false; }
    bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event) override;

protected:
    bool UI_Commit() override;
    bool UI_DoFieldKey(const KeyboardEvent& event) override;
    float TrailingRoom() const override;
    void UI_DrawContent(Scrivet& context) override;

private:
    void StepBy(int steps);
    [[nodiscard]] RectF ArrowBox(bool up) const;

    double minimum_;
    double maximum_;
    int decimals_;
    double step_ = 1;
    double value_;
    std::function<void(Refusal)> onRefuse_;
};

} // namespace lumoui::controls
