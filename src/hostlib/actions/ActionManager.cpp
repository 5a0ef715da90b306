/*
 * Keeps the actions in a map by id and runs them. The setters and each action's own update write
 * the stored state, while GetState and PerformAction pass a copy of it through the restriction.
 * Performing an action updates it, checks the restricted state, tells the observers and only then
 * calls its code. The invocation in progress is kept outside the object, so that code can ask for
 * it without being handed it.
 */
#include "hostlib/actions/ActionManager.h"
#include "hostlib/actions/ActionUpdateRun.h"

#include "platform/lumo/core/Assertions.h"

ErrorCode ActionManager::AddAction(ActionDefinition action)
{
    if (action.id == kInvalidActionID) {
        ASSERT_FAIL("An action needs an id");
        return kFailure;
    }
    if (actions_.contains(action.id)) {
        ASSERT_FAIL("The action is registered already");
        return kFailure;
    }
    const ActionID id = action.id;
    actions_.emplace(id, std::move(action));
    return kSuccess;
}

void ActionManager::RemoveAction(ActionID id)
{
    actions_.erase(id);
}

// Null for an unknown id, which is why the setters quietly do nothing then. The pointer goes into
// the map, whose entries stay in place as others come and go, so it holds until this very action
// is removed.
ActionDefinition* ActionManager::Find(ActionID id)
{
    const auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : &found->second;
}

std::u16string ActionManager::GetName(ActionID id) const
{
    const auto found = actions_.find(id);
    return found == actions_.end() ? std::u16string{} : found->second.name;
}

void ActionManager::SetName(ActionID id, std::u16string name)
{
    if (auto* action = Find(id))
        action->name = std::move(name);
}

std::string ActionManager::GetArea(ActionID id) const
{
    const auto found = actions_.find(id);
    return found == actions_.end() ? std::string{} : found->second.area;
}

std::optional<ActionState> ActionManager::GetState(ActionID id) const
{
    const auto found = actions_.find(id);
    if (found == actions_.end())
        return std::nullopt;
    return Restricted(id, found->second.state);
}

// The state comes in by value, so the restriction narrows a copy and the stored state returns in
// full once the restriction is lifted.
ActionState ActionManager::Restricted(ActionID id, ActionState state) const
{
    if (restriction_)
        restriction_(id, state);
    return state;
}

void ActionManager::SetState(ActionID id, const ActionState& state)
{
    if (auto* action = Find(id))
        action->state = state;
}

void ActionManager::SetEnabled(ActionID id, bool enabled)
{
    if (auto* action = Find(id))
        action->state.enabled = enabled;
}

void ActionManager::SetChecked(ActionID id, bool checked)
{
    if (auto* action = Find(id))
        action->state.checked = checked;
}

void ActionManager::Update(ActionDefinition& action)
{
    if (action.update)
        action.update(action.state);
}

void ActionManager::UpdateStates(std::span<const ActionID> ids)
{
    // Held for the whole loop, so that updates using PerUpdateRun share one run number and find a
    // common fact out once, not once per action.
    const ActionUpdateRun run;
    for (const ActionID id : ids)
        if (auto* action = Find(id))
            Update(*action);
}

ErrorCode ActionManager::PerformAction(ActionID id)
{
    auto* action = Find(id);
    if (!action)
        return kFailure;
    // The update comes before the check, so the action is judged by its state now and not by the
    // one it had when last shown.
    Update(*action);
    const ActionState state = Restricted(id, action->state);
    if (!state.enabled || !state.visible || !action->perform)
        return kFailure;
    // Copied, since performing may remove the action.
    const auto perform = action->perform;
    // Told only after the checks, so a refused action is not heard of. An observer may remove the
    // action as well, so the pointer to it is not used from here on.
    TellPerformObservers(id);
    perform();
    return kSuccess;
}

namespace {

/// Actions run on the main thread only, one inside another at most as their code performs another.
const ActionInvocation* gCurrentInvocation = nullptr;

} // namespace

ErrorCode ActionManager::PerformAction(ActionID id, const ActionInvocation& invocation)
{
    // The outer invocation is put back afterwards because actions nest: if A performs B with an
    // invocation of its own, B's is current while B runs and A's again after it. An inner action
    // performed by id alone still sees the outer one's.
    const ActionInvocation* const outer = gCurrentInvocation;
    gCurrentInvocation = &invocation;
    const ErrorCode result = PerformAction(id);
    gCurrentInvocation = outer;
    return result;
}

const ActionInvocation* ActionManager::CurrentInvocation()
{
    return gCurrentInvocation;
}

int32_t ActionManager::AddPerformObserver(PerformObserver observer)
{
    // Numbers count up from 1 and are not given again after a removal, so a number noted in
    // TellPerformObservers cannot come to mean a different observer.
    performObservers_.emplace(++lastPerformObserver_, std::move(observer));
    return lastPerformObserver_;
}

void ActionManager::TellPerformObservers(ActionID id)
{
    // Those present as it begins hear it, unless removed before their turn.
    std::vector<int32_t> present;
    for (const auto& [number, observer] : performObservers_)
        present.push_back(number);
    for (const int32_t number : present) {
        const auto found = performObservers_.find(number);
        if (found == performObservers_.end())
            continue;
        // Copied because an observer may remove itself while it runs, which would destroy the
        // function being called.
        const PerformObserver observer = found->second;
        observer(id);
    }
}

std::vector<ActionID> ActionManager::GetActions() const
{
    std::vector<ActionID> ids;
    ids.reserve(actions_.size());
    for (const auto& [id, action] : actions_)
        ids.push_back(id);
    return ids;
}
