#pragma once

#include "hostlib/actions/ActionManager.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <functional>
#include <string_view>

class IActionComponent;
class IActionStateList;

/// An action carried out by a plug-in's action component, which it keeps alive for as long as the action is
/// registered. States stay as set, since the component's updates need an active context that the host gives later.
[[nodiscard]] ActionDefinition ComponentAction(IActionComponent& component, ActionID id, std::u16string name,
                                               std::string area = {});

/// Finds the component that serves an action when it is performed or shown; empty once it is gone.
using ActionComponentFinder = std::function<InterfacePtr<IActionComponent>()>;

/// Finds the component by making one of that class afresh: a component keeps no state between actions.
[[nodiscard]] ActionComponentFinder ComponentOfClass(ClassID componentClass);

/// Has the component found carry out the action, when there is one.
void PerformFoundAction(const ActionComponentFinder& find, ActionID id);

/// Lets the component found say what state the action shows in, starting from the state it has; leaves it as it is
/// when there is none.
void UpdateFoundAction(const ActionComponentFinder& find, ActionID id, ActionState& state);

/// An action carried out by the component found afresh each time it is performed, which also says each time a menu
/// shows it whether it can be chosen. The action does not keep the component alive.
[[nodiscard]] ActionDefinition FoundComponentAction(ActionComponentFinder find, ActionID id, std::u16string name,
                                                    std::string area = {});

/// The states of a component that serves a single action: that action is enabled, and any other it is asked about is
/// a fault reported in the component's name.
void EnableSingleAction(IActionStateList* actions, ActionID action, std::string_view component);
