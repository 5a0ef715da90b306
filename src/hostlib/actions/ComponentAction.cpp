/*
 * Builds action definitions whose work is done by an action component. One kind holds its
 * component from the start; the other keeps a finder and calls it at each performance and each
 * update. Both perform through the same helper, which hands on the current invocation. Updates of
 * the second kind pass the state to the component and back in a list with a single entry.
 */
#include "hostlib/actions/ComponentAction.h"

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/object_model/CreateObject.h"
#include "platform/lumo/core/Assertions.h"

namespace {

/// The component acts where the action was performed from, when its caller said so.
void DoAction(IActionComponent& component, ActionID id)
{
    // Without an invocation the component gets a null context and the point (0, 0), not kNoPoint.
    const ActionInvocation* invocation = ActionManager::CurrentInvocation();
    if (invocation)
        component.DoAction(invocation->context, id, invocation->point, invocation->object);
    else
        component.DoAction(nullptr, id, POINT{}, nullptr);
}

} // namespace

ActionDefinition ComponentAction(IActionComponent& component, ActionID id, std::u16string name, std::string area)
{
    // The reference taken here moves into the perform function, so the component lives as long as
    // any copy of that function does.
    auto held = InterfacePtr<IActionComponent>::Retain(&component);
    return {
        .id = id,
        .name = std::move(name),
        .perform = [held = std::move(held), id] { DoAction(*held, id); },
        .area = std::move(area),
    };
}

ActionComponentFinder ComponentOfClass(ClassID componentClass)
{
    return [componentClass] { return CreateObject<IActionComponent>(componentClass); };
}

void PerformFoundAction(const ActionComponentFinder& find, ActionID id)
{
    if (const auto component = find())
        DoAction(*component, id);
}

void UpdateFoundAction(const ActionComponentFinder& find, ActionID id, ActionState& state)
{
    const auto component = find();
    if (!component)
        return;
    // The state travels as a number: enabled and checked goes in as 3, and if the component sets 1
    // it comes back enabled and unchecked. An entry the component leaves alone comes back
    // unchanged, and visibility is not part of the number.
    ActionStateList list;
    list.Add(id, ActionStateList::FromState(state));
    component->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
    ActionStateList::ToState(list.GetNthActionState(0), state);
}

ActionDefinition FoundComponentAction(ActionComponentFinder find, ActionID id, std::u16string name, std::string area)
{
    return {
        .id = id,
        .name = std::move(name),
        // A braced list is evaluated in order: the first lambda has its copy before the second takes the finder.
        .perform = [find, id] { PerformFoundAction(find, id); },
        .update = [find = std::move(find), id](ActionState& state) { UpdateFoundAction(find, id, state); },
        .area = std::move(area),
    };
}

void EnableSingleAction(IActionStateList* actions, ActionID action, std::string_view component)
{
    if (!actions)
        return;
    for (int32_t index = 0; index < actions->Length(); ++index) {
        // Every entry is visited, so the action is enabled wherever it stands in the list; an
        // unexpected one is reported and keeps its state.
        if (actions->GetNthAction(index) == action)
            actions->SetNthActionState(index, IActionStateList::kEnabled);
        else
            ASSERT_FAIL(std::string(component) + "::UpdateActionStates - Unexpected ActionID");
    }
}
