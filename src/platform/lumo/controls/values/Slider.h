#pragma once

#include "platform/lumo/controls/Control.h"

#include <algorithm>
#include <functional>

namespace lumoui::controls {

/// A value in a range, chosen by dragging a thumb along a track or by the arrow keys, a step at a time.
class Slider : public Control {
public:
    Slider(double minimum, double maximum, double step = 1);

    /// Held to the range and to whole steps from the minimum.
    void SetValue(double value);
    [[nodiscard]] double GetValue() const { return value_; }

    /// A maximum below the minimum is the minimum; the value is held to the new range.
    void SetRange(double minimum, double maximum);
    [[nodiscard]] double GetMinimum() const { return minimum_; }
    [[nodiscard]] double GetMaximum() const { return maximum_; }
    /// How far an arrow key and Page Up or Page Down move the value, each held to whole steps; 0 or less goes back to
    /// the one step, and to a tenth of the range (at least a step), that they move until they are given.
    void SetKeySteps(double arrow, double page);
    [[nodiscard]] double GetArrowStep() const { return arrowStep_ > 0 ? arrowStep_ : step_; }
    [[nodiscard]] double GetPageStep() const
    {
        return pageStep_ > 0 ? pageStep_ : std::max(step_, (maximum_ - minimum_) / 10);
    }
    /// Told of each change the user makes.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }
    /// Told when the user takes hold of the thumb and when they let it go, by the mouse or by a key.
    void SetOnTracking(std::function<void()> began, std::function<void()> ended)
    {
        onTrackingBegan_ = std::move(began);
        onTrackingEnded_ = std::move(ended);
    }

    SizeF GetPreferredSize() const override;
    bool StretchesAlong() const override { return true; }

    bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseMove(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoMouseUp(UI_Node& target, const MouseEvent& event) override;
    bool UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;

protected:
    void UI_DrawContent(Scrivet& context) override;

private:
    void SetByUser(double value);
    void StepByKey(double value);
    /// On the range and on a whole step from the minimum.
    [[nodiscard]] double Held(double value) const;
    [[nodiscard]] double ValueAt(float x) const;
    [[nodiscard]] float ThumbCentre() const;
    [[nodiscard]] float TrackStart() const;
    [[nodiscard]] float TrackLength() const;

    double minimum_;
    double maximum_;
    double step_;
    double arrowStep_ = 0;
    double pageStep_ = 0;
    double value_;
    bool dragging_ = false;
    std::function<void()> onChange_;
    std::function<void()> onTrackingBegan_;
    std::function<void()> onTrackingEnded_;
};

} // namespace lumoui::controls
