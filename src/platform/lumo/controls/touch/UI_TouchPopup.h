#pragma once

#include "platform/lumo/controls/touch/UI_PictureButton.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lumoui::controls {

class Popup;

/// A drop-down whose value is the index of its chosen item, -1 for none. Items may be disabled, and an item "-" is a
/// divider that cannot be chosen. The list opens on a click or Alt+Down; the wheel over the closed control steps
/// through the items where that is allowed. Whoever asked hears each choice the user makes.
class UI_Popup : public ButtonBase {
public:
    using ChangedFunction = UI_PictureButton::ChangedFunction;
    static constexpr std::int32_t kNoValue = -1;

    UI_Popup();
    ~UI_Popup() override;

    /// At the end.
    void AddItem(std::u16string text);
    void DeleteAllItems();
    [[nodiscard]] std::int32_t GetItemCount() const { return static_cast<std::int32_t>(items_.size()); }
    /// Empty outside the items.
    [[nodiscard]] std::u16string GetItemString(std::int32_t index) const;
    void SetItemString(std::int32_t index, std::u16string text);
    void EnableItem(std::int32_t index, bool enabled);
    [[nodiscard]] bool IsItemEnabled(std::int32_t index) const;

    [[nodiscard]] std::int32_t GetValue() const { return value_; }
    /// An index outside the items chooses none. The listener does not hear of it.
    void SetValue(std::int32_t index);
    /// The chosen item's text; empty with none.
    [[nodiscard]] std::u16string GetValueString() const { return GetItemString(value_); }

    void SetAllowMouseScroll(bool allow) { allowMouseScroll_ = allow; }
    [[nodiscard]] bool AllowsMouseScroll() const { return allowMouseScroll_; }
    /// The open list is no wider than this, in layout units; 0 leaves it as wide as its items.
    void SetPopupMaximumWidth(float width) { popupMaximumWidth_ = width; }
    [[nodiscard]] float GetPopupMaximumWidth() const { return popupMaximumWidth_; }

    /// Told when the user chooses an item. Shared, so that whoever installs it may keep it too.
    void NotifyWhenChanged(std::shared_ptr<ChangedFunction> function) { changed_ = std::move(function); }

    void Open();
    void Close();
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] Popup* GetPopup() const { return popup_.get(); }
    /// As the user's choice of the item in the open list: nothing for a disabled item or a divider.
    void ChooseItem(std::int32_t index);

    SizeF GetPreferredSize() const override;
    bool UI_DoKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;
    bool UI_DoMouseWheel(UI_Node& target, const MouseEvent& event) override;

protected:
    void UI_Activated() override { Open(); }
    void UI_DrawContent(Scrivet& context) override;
    /// What the closed control shows.
    [[nodiscard]] virtual std::u16string ShownText() const { return GetValueString(); }
    /// How high a row of the open list is.
    [[nodiscard]] virtual float ItemHeight() const;
    /// Whether choosing the item that is chosen already is a change.
    [[nodiscard]] virtual bool RechoosingChanges() const { return false; }

private:
    struct Item {
        std::u16string text;
        bool enabled = true;
    };
    [[nodiscard]] bool IsChoosable(std::int32_t index) const;
    void Step(int direction);

    std::vector<Item> items_;
    std::int32_t value_ = kNoValue;
    bool allowMouseScroll_ = true;
    float popupMaximumWidth_ = 0;
    std::shared_ptr<ChangedFunction> changed_;
    IntrusivePtr<Popup> popup_;
};

/// The drop-down of a touch bar: rows tall enough for a finger.
class UI_TouchPopup : public UI_Popup {
public:
    static constexpr float kTouchItemHeight = 40;

protected:
    float ItemHeight() const override { return kTouchItemHeight; }
};

/// A menu of a touch bar: it shows its title, and every choice is a command, the same one again included. Its value
/// is the item last chosen.
class UI_TouchMenu : public UI_TouchPopup {
public:
    explicit UI_TouchMenu(std::u16string title = {});

    void SetTitle(std::u16string title);
    [[nodiscard]] const std::u16string& GetTitle() const { return title_; }

protected:
    std::u16string ShownText() const override { return title_; }
    bool RechoosingChanges() const override { return true; }

private:
    std::u16string title_;
};

} // namespace lumoui::controls
