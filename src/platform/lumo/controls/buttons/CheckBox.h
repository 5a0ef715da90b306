#pragma once

#include "platform/lumo/controls/buttons/ButtonBase.h"

namespace lumoui::controls {

/// A box that is ticked or not, with its title beside it. Mixed stands for a choice that differs among the things it
/// applies to; the user's click makes it ticked.
class CheckBox : public ButtonBase {
public:
    enum class State { kUnchecked, kChecked, kMixed };

    explicit CheckBox(std::u16string title = {});

    void SetState(State state);
    [[nodiscard]] State GetState() const { return state_; }
    void SetChecked(bool checked) { SetState(checked ? State::kChecked : State::kUnchecked); }
    [[nodiscard]] bool IsChecked() const { return state_ == State::kChecked; }
    [[nodiscard]] const std::u16string& GetTitle() const { return title_; }
    void SetTitle(std::u16string title);

    SizeF GetPreferredSize() const override;

protected:
    void UI_Activated() override;
    void UI_DrawContent(Scrivet& context) override;

private:
    std::u16string title_;
    State state_ = State::kUnchecked;
};

/// The box of a check box or the ring of a radio button, and the title after it, in a control's bounds.
struct MarkLayout {
    RectF mark;
    RectF title;
};
[[nodiscard]] MarkLayout LayOutMark(const RectF& bounds);
/// The width of a mark and its title, with room for the focus ring around them.
[[nodiscard]] float MarkedWidth(std::u16string_view title);
/// The edge of a mark that is not filled in.
[[nodiscard]] ColorRGBA MarkEdgeColor(bool enabled, bool hovered);

} // namespace lumoui::controls
