#pragma once

#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/controls/buttons/RadioGroup.h"

namespace lumoui::controls {

/// One of a group of choices. The arrow keys move the choice, and the focus with it, through the group.
class RadioButton : public ButtonBase {
public:
    RadioButton(std::u16string title, std::shared_ptr<RadioGroup> group);

    [[nodiscard]] bool IsChosen() const;
    [[nodiscard]] const std::shared_ptr<RadioGroup>& GetGroup() const { return group_; }
    [[nodiscard]] const std::u16string& GetTitle() const { return title_; }
    void SetTitle(std::u16string title);
    /// Told when the user chose another button of the group while this one was chosen, by a click or by the keys.
    void SetOnUnchosen(std::function<void()> onUnchosen) { onUnchosen_ = std::move(onUnchosen); }

    SizeF GetPreferredSize() const override;
    bool UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;

protected:
    void UI_Activated() override;
    void UI_DrawContent(Scrivet& context) override;

private:
    std::u16string title_;
    std::shared_ptr<RadioGroup> group_;
    std::function<void()> onUnchosen_;
};

} // namespace lumoui::controls
