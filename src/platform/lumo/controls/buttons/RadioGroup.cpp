/*
 * Keeps the index of the chosen button and makes the buttons' tab stops follow it. Buttons are
 * held weakly and their entries are never removed, so an index stays valid for its button while a
 * destroyed one reads as null. Each use of an entry therefore checks for null.
 */
#include "platform/lumo/controls/buttons/RadioGroup.h"

#include "platform/lumo/controls/buttons/RadioButton.h"

namespace lumoui::controls {

void RadioGroup::Add(RadioButton& button)
{
    buttons_.emplace_back(&button);
    // A button that joins after a choice was made must not become a second tab stop.
    UpdateTabStops();
}

void RadioGroup::UpdateTabStops()
{
    // Tab comes to the group once, at its choice; the arrows move within it.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // Until something is chosen, every button is a tab stop.
        if (auto* button = buttons_[i].get())
            button->SetFocusable(!chosen_ || *chosen_ == i);
    }
}

void RadioGroup::Choose(std::size_t index)
{
    if (index >= buttons_.size() || chosen_ == index)
        return;
    const auto before = chosen_;
    // Set before the redraws and the listener, so that both see the new choice.
    chosen_ = index;
    UpdateTabStops();
    // On the first choice `before` is empty and is passed over.
    for (auto chosen : {before, chosen_}) {
        if (auto* button = chosen ? GetButton(*chosen) : nullptr)
            button->Invalidate();
    }
    if (onChange_)
        onChange_(index);
}

RadioButton* RadioGroup::GetButton(std::size_t index) const
{
    return index < buttons_.size() ? buttons_[index].get() : nullptr;
}

std::optional<std::size_t> RadioGroup::IndexOf(const RadioButton& button) const
{
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (buttons_[i].get() == &button)
            return i;
    }
    return {};
}

std::size_t RadioGroup::Neighbour(std::size_t from, bool forward) const
{
    const std::size_t count = buttons_.size();
    for (std::size_t step = 1; step < count; ++step) {
        // Adding count first keeps the unsigned subtraction from going below zero: from 0 backward
        // among 3 is (0 + 3 - 1) % 3 = 2.
        const std::size_t index = forward ? (from + step) % count : (from + count - step) % count;
        const auto* button = GetButton(index);
        if (button && button->IsEnabledInTree() && button->IsVisibleInTree())
            return index;
    }
    return from;
}

} // namespace lumoui::controls
