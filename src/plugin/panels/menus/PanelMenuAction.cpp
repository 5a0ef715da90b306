#include "plugin/panels/menus/PanelMenuAction.h"

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"

ActionDefinition PanelMenuAction(PanelMenuComponent component, ActionID id, std::u16string name, std::string area)
{
    return {
        .id = id,
        .name = std::move(name),
        .perform =
            [component, id] {
                if (const auto found = component())
                    found->DoAction(nullptr, id, POINT{}, nullptr);
            },
        .update =
            [component, id](ActionState& state) {
                const auto found = component();
                if (!found)
                    return;
                ActionStateList list;
                list.Add(id, ActionStateList::FromState(state));
                found->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
                ActionStateList::ToState(list.GetNthActionState(0), state);
            },
        .area = std::move(area),
    };
}
