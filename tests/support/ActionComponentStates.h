#pragma once

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "tests/support/ExpectedAssertions.h"

#include <optional>
#include <string>

/// What a component that serves a single action answers when a menu asks it for the states of its action, which was
/// disabled, and of one that is not its own, which was enabled and checked. It must report the stranger under
/// `unexpected` (the test fails otherwise) and leave it as it was.
struct SingleActionStates {
    std::int16_t own;
    std::int16_t other;
};

inline SingleActionStates AskSingleActionStates(IActionComponent& component, ActionID own,
                                                const std::string& unexpected)
{
    ActionStateList list;
    list.Add(ActionID{5}, IActionStateList::kEnabledChecked);
    list.Add(own, IActionStateList::kDisabled);
    const ExpectedAssertions expected{unexpected};
    component.UpdateActionStates(nullptr, &list, POINT{}, nullptr);
    return {.own = list.GetNthActionState(1), .other = list.GetNthActionState(0)};
}

/// Starts the service of that class, which puts the action in a menu, and answers the state the action shows once a
/// menu opens after a state left over from elsewhere (disabled and checked); none when the action was not put in place.
inline std::optional<ActionState> StateShownAfterStartup(ApplicationMenus& menus, ClassID startupClass, ActionID action)
{
    const auto startup = CreateObject<IStartupShutdownService>(startupClass);
    if (!startup)
        return std::nullopt;
    startup->Startup();
    if (!menus.actions.IsRegistered(action))
        return std::nullopt;
    menus.actions.SetState(action, {.enabled = false, .checked = true});
    const ActionID ids[] = {action};
    menus.actions.UpdateStates(ids);
    return menus.actions.GetState(action);
}
