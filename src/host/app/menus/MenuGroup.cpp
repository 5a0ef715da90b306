#include "host/app/menus/MenuGroup.h"

#include "hostlib/menus/ApplicationMenus.h"

void MenuGroup::RemoveActions(std::span<const ActionID> actions)
{
    for (const ActionID action : actions) {
        application_.menus.RemoveMenuItems(action);
        application_.shortcuts.RemoveShortcutsOf(action);
        application_.actions.RemoveAction(action);
    }
}
