#pragma once

#include "platform/lumo/controls/TextField.h"

#include <vector>

namespace lumoui::controls {

class Popup;

/// A text field with a list of suggestions: the user types any text, or opens the list with its arrow, Down or
/// Alt+Down, and picks one.
class ComboBox : public TextField {
public:
    explicit ComboBox(std::vector<std::u16string> suggestions = {});
    ~ComboBox() override;

    void SetSuggestions(std::vector<std::u16string> suggestions) { suggestions_ = std::move(suggestions); }
    [[nodiscard]] const std::vector<std::u16string>& GetSuggestions() const { return suggestions_; }
    [[nodiscard]] bool IsOpen() const;
    void Open();
    [[nodiscard]] Popup* GetPopup() const { return popup_.get(); }

    bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event) override;

protected:
    bool UI_DoFieldKey(const KeyboardEvent& event) override;
    bool CommitsOnFocusLoss() const override { return !IsOpen(); }
    float TrailingRoom() const override { return Metrics().Spacing(5); }
    void UI_DrawContent(Scrivet& context) override;

private:
    [[nodiscard]] RectF ArrowRect() const;

    std::vector<std::u16string> suggestions_;
    IntrusivePtr<Popup> popup_;
};

} // namespace lumoui::controls
