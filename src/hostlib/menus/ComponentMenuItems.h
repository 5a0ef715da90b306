#pragma once

#include "hostlib/actions/ComponentAction.h"

#include <initializer_list>
#include <string>
#include <utility>

/// A menu item whose action a plug-in's action component carries out.
struct ComponentMenuItem {
    ActionID action;
    std::u16string name;
    /// Where the shortcut editor lists the action.
    std::string area;
    std::string menu;
    double position = 0;
};

/// Where a run of a component's items goes: one menu, with their actions listed under one area of the shortcut editor.
struct ComponentMenuPlace {
    std::string area;
    std::string menu;

    /// An item of the run, at `position` in the menu.
    [[nodiscard]] ComponentMenuItem Item(ActionID action, std::u16string name, double position) const
    {
        return {.action = action, .name = std::move(name), .area = area, .menu = menu, .position = position};
    }
};

/// Registers each item's action with the component found, which carries it out and says each time a menu shows it
/// whether it can be chosen, and puts the item in its menu. An action registered already gets no second item. Does
/// nothing outside the life of the application's menus.
void AddComponentMenuItems(const ActionComponentFinder& find, std::initializer_list<ComponentMenuItem> items);
