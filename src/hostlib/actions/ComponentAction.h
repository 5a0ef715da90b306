#pragma once

#include "hostlib/actions/ActionManager.h"

class IActionComponent;

/// An action carried out by a plug-in's action component, which it keeps alive for as long as the action is
/// registered. States stay as set, since the component's updates need an active context that the host gives later.
[[nodiscard]] ActionDefinition ComponentAction(IActionComponent& component, ActionID id, std::u16string name,
                                               std::string area = {});
