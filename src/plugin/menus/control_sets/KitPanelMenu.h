#pragma once

#include "hostlib/base/ZqString.h"

class IControlSet;

/// The panel menu of a kit: the menu that the palette's menu button opens for the panel that the kit view is. A kit
/// view that is its panel's own view keeps the name in the panel-menu data that every panel widget has.
namespace KitPanelMenu {

/// Named by the panel-menu data of the view above the kit, or else by the panel manager for the kit's panel; empty
/// when the kit's panel has no panel menu.
[[nodiscard]] ZqString NameFor(const IControlSet& kit);

} // namespace KitPanelMenu
