#pragma once

#include "platform/lumo/controls/buttons/ButtonBase.h"

#include <functional>
#include <optional>
#include <vector>

namespace lumoui::controls {

class ListView;
class Popup;

/// One choice among several, shown as a button that opens the list of them. Up and Down change the choice without
/// opening it; Space, Enter, Alt+Down or a click open it, and Escape closes it unchanged.
class DropDown : public ButtonBase {
public:
    explicit DropDown(std::vector<std::u16string> choices = {});
    ~DropDown() override;

    void SetChoices(std::vector<std::u16string> choices);
    [[nodiscard]] const std::vector<std::u16string>& GetChoices() const { return choices_; }
    void Choose(std::optional<std::size_t> index);
    [[nodiscard]] std::optional<std::size_t> GetChosen() const { return chosen_; }
    /// A disabled choice is shown dimmed in the list and cannot be chosen there, nor by the arrow keys. Every choice is
    /// enabled when the choices are set.
    void SetChoiceEnabled(std::size_t index, bool enabled);
    [[nodiscard]] bool IsChoiceEnabled(std::size_t index) const;
    /// What it shows while nothing is chosen: the name of a drop-down whose choices are actions, which is left with
    /// none chosen so that every choice is a change.
    void SetTitle(std::u16string title);
    [[nodiscard]] const std::u16string& GetTitle() const { return title_; }
    /// Told when the user makes another choice.
    void SetOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

    [[nodiscard]] bool IsOpen() const;
    void Open();
    [[nodiscard]] Popup* GetPopup() const { return popup_.get(); }

    SizeF GetPreferredSize() const override;
    bool UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;

protected:
    void UI_Activated() override { Open(); }
    void UI_DrawContent(Scrivet& context) override;

private:
    void ChooseByUser(std::size_t index);

    std::vector<std::u16string> choices_;
    std::vector<bool> enabled_;
    std::optional<std::size_t> chosen_;
    std::u16string title_;
    std::function<void()> onChange_;
    IntrusivePtr<Popup> popup_;
};

/// The list that a drop-down or a combo box opens, as many rows high as there are choices, up to a screenful. A click
/// on a row chooses it.
[[nodiscard]] IntrusivePtr<ListView> MakeChoiceList(const std::vector<std::u16string>& choices, float width);

} // namespace lumoui::controls
