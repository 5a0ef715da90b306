#pragma once

#include "hostlib/actions/ActionState.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/Ids.h"
#include "platform/windows/core/Types.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

/// One thing the user can do from a menu, a shortcut or a button.
struct ActionDefinition {
    ActionID id;
    /// The menu title, with "&" before its access key.
    std::u16string name;
    /// Called to carry the action out; only while it is enabled.
    std::function<void()> perform;
    /// Called just before the action is shown or performed, to bring its state up to date. Without it the state is
    /// whatever was last set.
    std::function<void(ActionState&)> update;
    /// The group its shortcut is listed under.
    std::string area;
    ActionState state;
};

class IActiveContext;
class IZqUnknown;

/// Where an action is performed from, when its caller says so: the context that it acts in, the point it was chosen
/// at and the widget or object that chose it. Code that performs an action away from any mouse passes `kNoPoint`.
struct ActionInvocation {
    static constexpr POINT kNoPoint{-32767, -32767};

    IActiveContext* context = nullptr;
    POINT point = kNoPoint;
    IZqUnknown* object = nullptr;
};

/// Holds the application's actions by id: their names, states and the code that performs them.
class ActionManager {
public:
    /// Narrows what an action's own state allows, as a deployment's suppression of parts of the interface does. It
    /// changes the state that is answered and obeyed, never the state that is stored.
    using Restriction = std::function<void(ActionID id, ActionState& state)>;

    /// Fails, with an assertion, when the id is none or already taken.
    ErrorCode AddAction(ActionDefinition action);
    void RemoveAction(ActionID id);
    [[nodiscard]] bool IsRegistered(ActionID id) const { return actions_.contains(id); }

    /// Empty for an unknown action.
    [[nodiscard]] std::u16string GetName(ActionID id) const;
    void SetName(ActionID id, std::u16string name);
    [[nodiscard]] std::string GetArea(ActionID id) const;

    /// As last set or updated; nullopt for an unknown action.
    [[nodiscard]] std::optional<ActionState> GetState(ActionID id) const;
    void SetState(ActionID id, const ActionState& state);
    void SetEnabled(ActionID id, bool enabled);
    void SetChecked(ActionID id, bool checked);

    /// Runs the update of each action, as a menu does before it opens.
    void UpdateStates(std::span<const ActionID> ids);
    /// Brings the action's state up to date and performs it when it is enabled. An unknown or disabled action fails.
    ErrorCode PerformAction(ActionID id);
    /// The same, in the context that the invocation names: while the action runs, `CurrentInvocation` answers it.
    ErrorCode PerformAction(ActionID id, const ActionInvocation& invocation);
    /// The invocation of the action that is being performed through the call above; null outside one, as for an
    /// action chosen from a menu, which acts on the front document.
    [[nodiscard]] static const ActionInvocation* CurrentInvocation();

    /// One at a time; an empty one lifts it.
    void SetRestriction(Restriction restriction) { restriction_ = std::move(restriction); }

    /// Hears of each action just before it is performed, so that what stands for the moment before it, such as a
    /// passing offer on the canvas, can go first.
    using PerformObserver = std::function<void(ActionID id)>;
    /// Heard until it is removed by the number answered; one may be removed, or added, while it hears.
    int32_t AddPerformObserver(PerformObserver observer);
    void RemovePerformObserver(int32_t observer) { performObservers_.erase(observer); }

    /// Every action, in the order of their ids.
    [[nodiscard]] std::vector<ActionID> GetActions() const;

private:
    ActionDefinition* Find(ActionID id);
    void Update(ActionDefinition& action);

    [[nodiscard]] ActionState Restricted(ActionID id, ActionState state) const;

    void TellPerformObservers(ActionID id);

    std::map<ActionID, ActionDefinition> actions_;
    Restriction restriction_;
    std::map<int32_t, PerformObserver> performObservers_;
    int32_t lastPerformObserver_ = 0;
};
