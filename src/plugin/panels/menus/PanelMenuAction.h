#pragma once

#include "hostlib/actions/ComponentAction.h"

/// Finds the component that serves the panels' actions when one is performed or shown; empty once it is gone.
using PanelMenuComponent = ActionComponentFinder;

/// The action behind a panel's menu items. The component that serves the panels performs it and, each time a menu
/// shows it, says whether it carries a check mark, so the mark follows the panel as it is shown and hidden. The action
/// does not keep the component alive: the menus outlast the session whose database holds it.
[[nodiscard]] ActionDefinition PanelMenuAction(PanelMenuComponent component, ActionID id, std::u16string name,
                                               std::string area);
