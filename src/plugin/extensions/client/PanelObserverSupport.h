#pragma once

#include "hostlib/database/UIDList.h"

class ISelectionManager;

// What the panels' selection observers ask of the session before they tell a panel anything.
namespace panel_observers {

/// The extensions do not run, or the application quits: no panel is to be told anything.
[[nodiscard]] bool PanelsAreAway();
/// The selection's idle task is delivering the notifications that it held back.
[[nodiscard]] bool IsIdleDelivery();
/// The page items of the selection's layout target; empty without one.
[[nodiscard]] UIDList LayoutItems(const ISelectionManager* selection);

} // namespace panel_observers
