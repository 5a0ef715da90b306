#pragma once

#include "platform/lumo/controls/text/TextField.h"

#include <functional>
#include <string>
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
    /// The node id that the list of suggestions takes while it is open, so that it can be found; none by default.
    void SetListNodeId(std::string id) { listNodeId_ = std::move(id); }
    /// Called once a suggestion picked from the list has become the box's text.
    void SetOnSuggestionChosen(std::function<void()> chosen) { onSuggestionChosen_ = std::move(chosen); }

    bool UI_DoMouseDown(UI_Node& target, const MouseEvent& event) override;
    /// With suggestions, as wide as the widest of them (or the placeholder) needs, but no narrower than a number box.
    SizeF GetPreferredSize() const override;

protected:
    bool UI_DoFieldKey(const KeyboardEvent& event) override;
    bool CommitsOnFocusLoss() const override { return !IsOpen(); }
    float TrailingRoom() const override { return Metrics().Spacing(5); }
    void UI_DrawContent(Scrivet& context) override;

private:
    [[nodiscard]] RectF ArrowRect() const;

    std::vector<std::u16string> suggestions_;
    IntrusivePtr<Popup> popup_;
    std::string listNodeId_;
    std::function<void()> onSuggestionChosen_;
};

} // namespace lumoui::controls
