#pragma once

#include "hostlib/actions/ActionManager.h"
#include "hostlib/actions/ShortcutManager.h"
#include "hostlib/menus/MenuManager.h"

/// The application's actions, shortcuts and menus, which the frame's menu bar shows and the driver chooses from. One
/// lives at a time, made by the application before it loads its plug-ins and gone before they are unloaded, since
/// the actions hold their code.
class ApplicationMenus {
public:
    ApplicationMenus();
    ~ApplicationMenus();

    ApplicationMenus(const ApplicationMenus&) = delete;
    ApplicationMenus& operator=(const ApplicationMenus&) = delete;

    /// Null outside the life of one.
    [[nodiscard]] static ApplicationMenus* Current();

    ActionManager actions;
    ShortcutManager shortcuts{actions};
    MenuManager menus{actions, shortcuts};
};
