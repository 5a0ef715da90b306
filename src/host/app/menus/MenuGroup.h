#pragma once

#include "hostlib/object_model/Ids.h"

#include <initializer_list>
#include <span>

class ApplicationMenus;

/// Items that one part of the host adds to the application's menus, with their actions; the part takes its actions
/// out again, with their menu items and shortcuts, as it goes.
class MenuGroup {
public:
    MenuGroup(const MenuGroup&) = delete;
    MenuGroup& operator=(const MenuGroup&) = delete;

protected:
    explicit MenuGroup(ApplicationMenus& application)
        : application_(application)
    {
    }
    ~MenuGroup() = default;

    /// Takes each action out of the application, with the menu items and shortcuts that perform it.
    void RemoveActions(std::span<const ActionID> actions);
    void RemoveActions(std::initializer_list<ActionID> actions) { RemoveActions({actions.begin(), actions.size()}); }

    ApplicationMenus& application_;
};
