#include "plugin/panels/menus/PanelMenuAction.h"

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/object_model/InterfacePtr.h"

ActionDefinition PanelMenuAction(IActionComponent& component, ActionID id, std::u16string name, std::string area)
{
    auto held = InterfacePtr<IActionComponent>::Retain(&component);
    IActionComponent* updater = held.get();
    return {
        .id = id,
        .name = std::move(name),
        .perform = [held = std::move(held), id] { held->DoAction(nullptr, id, POINT{}, nullptr); },
        // The perform function's reference keeps the component alive for as long as the action exists.
        .update =
            [updater, id](ActionState& state) {
                ActionStateList list;
                list.Add(id, ActionStateList::FromState(state));
                updater->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
                ActionStateList::ToState(list.GetNthActionState(0), state);
            },
        .area = std::move(area),
    };
}
