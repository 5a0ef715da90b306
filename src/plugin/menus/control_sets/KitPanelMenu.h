#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IPanelMenuData.h"

#include <string>

class IControlSet;
class MenuManager;

/// The panel menu of a kit: the menu that the palette's menu button opens for the panel that the kit view is.
/// The panel menu's name on a kit view that is its panel's own view.
inline constexpr ImplementationOf<IPanelMenuData> kKitPanelMenuDataImpl{"KitPanelMenuData"};

namespace KitPanelMenu {

/// Named by the panel-menu data of the view above the kit, or else by the panel manager for the kit's panel; empty
/// when the kit's panel has no panel menu.
[[nodiscard]] ZqString NameFor(const IControlSet& kit);

/// A separator item in front of the customize item. The menu manager keeps separators without an action, so each
/// menu gets its separator once; one at either end of a menu is never shown.
void AddSeparator(MenuManager& menus, const std::string& path, double position);

} // namespace KitPanelMenu
