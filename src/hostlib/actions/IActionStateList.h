#pragma once

#include "hostlib/actions/ActionState.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// The actions whose states an action component is asked to bring up to date, each with the state it is to show.
class IActionStateList {
public:
    /// A state as a number: bit 0 enabled, bit 1 checked.
    enum State : std::int16_t { kDisabled = 0, kEnabled = 1, kEnabledChecked = 3 };

    virtual ~IActionStateList() = default;

    [[nodiscard]] virtual std::int32_t Length() const = 0;
    [[nodiscard]] virtual ActionID GetNthAction(std::int32_t index) const = 0;
    [[nodiscard]] virtual std::int16_t GetNthActionState(std::int32_t index) const = 0;
    virtual void SetNthActionState(std::int32_t index, std::int16_t state) = 0;
    /// Gives the action a new title, as a string key, for an item that reads differently by state ("Show ..." or
    /// "Hide ..."). An action given none keeps its title.
    virtual void SetNthActionName(std::int32_t index, std::string key) = 0;
};

/// A list kept in memory, as the host hands one to a component.
class ActionStateList final : public IActionStateList {
public:
    void Add(ActionID action, std::int16_t state = kEnabled) { actions_.emplace_back(action, state); }

    [[nodiscard]] std::int32_t Length() const override { return static_cast<std::int32_t>(actions_.size()); }
    [[nodiscard]] ActionID GetNthAction(std::int32_t index) const override { return At(index).first; }
    [[nodiscard]] std::int16_t GetNthActionState(std::int32_t index) const override { return At(index).second; }
    void SetNthActionState(std::int32_t index, std::int16_t state) override
    {
        if (index >= 0 && index < Length())
            actions_[static_cast<std::size_t>(index)].second = state;
    }
    void SetNthActionName(std::int32_t index, std::string key) override
    {
        if (index >= 0 && index < Length())
            names_[index] = std::move(key);
    }
    /// Empty when the component gave none.
    [[nodiscard]] std::optional<std::string> GetNthActionName(std::int32_t index) const
    {
        const auto found = names_.find(index);
        return found != names_.end() ? std::optional(found->second) : std::nullopt;
    }

    [[nodiscard]] static std::int16_t FromState(const ActionState& state)
    {
        return static_cast<std::int16_t>((state.enabled ? 1 : 0) | (state.checked ? 2 : 0));
    }
    /// Keeps what the number does not say, its visibility.
    static void ToState(std::int16_t number, ActionState& state)
    {
        state.enabled = (number & 1) != 0;
        state.checked = (number & 2) != 0;
    }

private:
    [[nodiscard]] const std::pair<ActionID, std::int16_t>& At(std::int32_t index) const
    {
        static const std::pair<ActionID, std::int16_t> none{kInvalidActionID, kDisabled};
        if (index < 0 || index >= Length())
            return none;
        return actions_[static_cast<std::size_t>(index)];
    }

    std::vector<std::pair<ActionID, std::int16_t>> actions_;
    std::map<std::int32_t, std::string> names_;
};
