#include "hostlib/menus/ComponentMenuItems.h"

#include "hostlib/menus/ApplicationMenus.h"

void AddComponentMenuItems(const ActionComponentFinder& find, std::initializer_list<ComponentMenuItem> items)
{
    ApplicationMenus* application = ApplicationMenus::Current();
    if (!application)
        return;
    for (const ComponentMenuItem& item : items)
        if (application->actions.AddAction(FoundComponentAction(find, item.action, item.name, item.area)) == kSuccess)
            application->menus.AddMenuItem(item.action, item.menu, item.position);
}
