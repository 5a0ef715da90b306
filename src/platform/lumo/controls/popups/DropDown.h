#pragma once

#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/scrivet/Image.h"

#include <functional>
#include <optional>
#include <vector>

namespace lumoui::controls {

class ListView;
class Popup;

/// One choice among several, shown as a button that opens the list of them. Up and Down change the choice without
/// opening it, passing over choices that cannot be chosen; Space, Enter, Alt+Down or a click open it, and Escape
/// closes it unchanged. A choice may have a picture, shown before its text in the list and, while it is the chosen
/// one, on the face.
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
    /// The pictures before the choices' texts, by choice; choices beyond them, and null ones, show none. No choice has
    /// a picture when the choices are set.
    void SetChoicePictures(std::vector<IntrusivePtr<scrivet::ImageInterface>> pictures);
    [[nodiscard]] scrivet::ImageInterface* GetChoicePicture(std::size_t index) const
    {
        return index < pictures_.size() ? pictures_[index].get() : nullptr;
    }
    /// Choices that divide the others: a rule in the list, never chosen. None is one when the choices are set.
    void SetChoiceSeparators(std::vector<bool> separators);
    [[nodiscard]] bool IsChoiceSeparator(std::size_t index) const
    {
        return index < separators_.size() && separators_[index];
    }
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
    /// The nearest choice that can be chosen, one or more steps up or down from the chosen one.
    [[nodiscard]] std::optional<std::size_t> NextChoosable(bool down) const;
    /// An open list shows the choices as they are now.
    void UpdateOpenList();
    [[nodiscard]] ListView* OpenList() const;

    std::vector<std::u16string> choices_;
    std::vector<bool> enabled_;
    std::vector<bool> separators_;
    std::vector<IntrusivePtr<scrivet::ImageInterface>> pictures_;
    std::optional<std::size_t> chosen_;
    std::u16string title_;
    std::function<void()> onChange_;
    IntrusivePtr<Popup> popup_;
};

/// The list that a drop-down or a combo box opens, as many rows high as there are choices, up to a screenful. A click
/// on a row chooses it.
[[nodiscard]] IntrusivePtr<ListView> MakeChoiceList(const std::vector<std::u16string>& choices, float width);

} // namespace lumoui::controls
