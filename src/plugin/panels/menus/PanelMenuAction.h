#pragma once

#include "hostlib/actions/ActionManager.h"

class IActionComponent;

/// The action behind a panel's menu items. The component that serves the panels performs it and, each time a menu
/// shows it, says whether it carries a check mark, so the mark follows the panel as it is shown and hidden.
[[nodiscard]] ActionDefinition PanelMenuAction(IActionComponent& component, ActionID id, std::u16string name,
                                               std::string area);
