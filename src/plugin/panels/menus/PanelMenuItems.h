#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/Ids.h"
#include "plugin/panels/menus/PanelMenuAction.h"

#include <string>
#include <vector>

class ApplicationMenus;

/// The menu entries of the panels: the action that shows or hides a panel, its item in the Window menu or in a
/// submenu of it, and optionally an item in another menu. The panel manager adds them as it adopts each panel; the
/// Window submenus it has made are kept with it, so that each is made once.
class PanelMenuItems {
public:
    static constexpr ActionID kSeparatorAction{334};
    static constexpr double kSeparatorPosition = 599.0;
    static constexpr double kWindowItemPosition = 600.0;

    [[nodiscard]] static ZqString WindowMenu() { return ZqString::Literal("Main:&Window"); }

    PanelMenuItems(ApplicationMenus& application, std::vector<ZqString>& createdSubmenus)
        : application_(application)
        , createdSubmenus_(createdSubmenus)
    {
    }

    /// The line that parts the panels from the Window menu's own items.
    void AddSeparator();

    /// A name of several components puts the item in a Window submenu ("TypeSubmenu:Character"). Without a name the
    /// last component of the menu path names the action and only that menu gets an item. Nothing without either.
    void Add(const PanelMenuComponent& component, const ZqString& name, ActionID action, ZqString menuPath,
             double position);

    /// The group that the keyboard-shortcut editor lists a panel's action under, by the Window menu it stands in.
    [[nodiscard]] static std::string WindowArea(const ZqString& windowPath);
    /// The group of an action that stands only in another menu, by that menu.
    [[nodiscard]] static std::string OtherMenuArea(const ZqString& menuPath);

private:
    void AddAction(const PanelMenuComponent& component, ActionID action, const ZqString& itemName,
                   const std::string& area);
    void AddItem(ActionID action, const ZqString& menuPath, double position);
    /// The Window submenu for a name of several components, made once, and put in its place again in a later run;
    /// the item's name is cut to its last part.
    ZqString WindowPathFor(const ZqString& name, ZqString& itemName);

    ApplicationMenus& application_;
    std::vector<ZqString>& createdSubmenus_;
};
