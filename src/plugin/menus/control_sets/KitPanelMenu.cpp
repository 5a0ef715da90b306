#include "plugin/menus/control_sets/KitPanelMenu.h"

#include "hostlib/menus/MenuManager.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "hostlib/widgets/panels/IPanelMenuData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"

#include <set>

namespace KitPanelMenu {

ZqString NameFor(const IControlSet& kit)
{
    const InterfacePtr<IWidgetParent> parent(&kit);
    if (const auto data = parent ? parent->QueryParent<IPanelMenuData>() : InterfacePtr<IPanelMenuData>{})
        return data->GetMenuName();
    // A kit view that is itself the panel carries its panel's menu.
    if (const InterfacePtr<IPanelMenuData> own{&kit})
        return own->GetMenuName();
    const InterfacePtr<IControlView> view(&kit);
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    return panels && view ? panels->GetPanelPopupMenuName(view.get()) : ZqString{};
}

void AddSeparator(MenuManager& menus, const std::string& path, double position)
{
    // Keyed by the manager too: a test's menus, or another run's, start without one.
    static std::set<std::pair<const MenuManager*, std::string>> given;
    if (given.emplace(&menus, path).second)
        menus.AddSeparator(path, position);
}

} // namespace KitPanelMenu
