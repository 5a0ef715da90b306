#pragma once

#include "platform/lumo/scrivet/Types.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace lumoui::controls {

class RadioButton;

/// The radio buttons of which one is chosen. It knows them without holding them; the tree holds them.
class RadioGroup : public std::enable_shared_from_this<RadioGroup> {
public:
    [[nodiscard]] static std::shared_ptr<RadioGroup> Create() { return std::shared_ptr<RadioGroup>(new RadioGroup); }

    /// The button joins the group, last; it is the group's only member that shows the choice.
    void Add(RadioButton& button);
    /// Told when the user or a program chooses another button, with its index in the group.
    void SetOnChange(std::function<void(std::size_t)> onChange) { onChange_ = std::move(onChange); }

    void Choose(std::size_t index);
    [[nodiscard]] std::optional<std::size_t> GetChosen() const { return chosen_; }
    [[nodiscard]] std::size_t GetSize() const { return buttons_.size(); }
    [[nodiscard]] RadioButton* GetButton(std::size_t index) const;
    [[nodiscard]] std::optional<std::size_t> IndexOf(const RadioButton& button) const;
    /// The next enabled button after `from`, or before it, wrapping round; `from` itself when there is no other.
    [[nodiscard]] std::size_t Neighbour(std::size_t from, bool forward) const;

private:
    RadioGroup() = default;
    void UpdateTabStops();

    std::vector<WeakPtr<RadioButton>> buttons_;
    std::optional<std::size_t> chosen_;
    std::function<void(std::size_t)> onChange_;
};

} // namespace lumoui::controls
