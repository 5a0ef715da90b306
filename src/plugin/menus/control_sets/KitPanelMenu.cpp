/*
 * Looks for the menu name of a kit in three places, from the view above it to the kit itself and
 * then the panel manager.
 */
#include "plugin/menus/control_sets/KitPanelMenu.h"

#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "hostlib/widgets/panels/IPanelMenuData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"

namespace KitPanelMenu {

ZqString NameFor(const IControlSet& kit)
{
    const InterfacePtr<IWidgetParent> parent(&kit);
    // The first data found settles it, even if the name it holds is empty.
    if (const auto data = parent ? parent->QueryParent<IPanelMenuData>() : InterfacePtr<IPanelMenuData>{})
        return data->GetMenuName();
    // A kit view that is itself the panel carries its panel's menu.
    if (const InterfacePtr<IPanelMenuData> own{&kit})
        return own->GetMenuName();
    const InterfacePtr<IControlView> view(&kit);
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    return panels && view ? panels->GetPanelPopupMenuName(view.get()) : ZqString{};
}

} // namespace KitPanelMenu
