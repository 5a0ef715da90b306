/*
 * Registers the action of a panel and places its items in the application's menus. `Add` takes one
 * of two routes: a panel name leads to the Window menu or a submenu of it, while a menu path alone
 * leads to that other menu. On both routes the action is registered before an item refers to it,
 * under a shortcut-editor group looked up from the menu's untranslated path. The list of submenus
 * made so far belongs to the caller and is shared by reference, so it carries over from one
 * `PanelMenuItems` to the next.
 */
#include "plugin/panels/menus/PanelMenuItems.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/panels/menus/PanelMenuAction.h"
#include "plugin/panels/menus/PanelMenuPath.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kWindowMenuArea = "VIVEZ Window menu";
constexpr std::string_view kPaletteMenusArea = "VIVEZ Palette Menus";

// Keys are compared whole and carry no trailing ":", which is the form that
// `PanelMenuPath::Parent` returns. A submenu that is not listed falls back to the plain Window
// menu group.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kSubmenuAreas{{
    {"Main:&Window:TypeSubmenu", "VIVEZ Window menu: Type & Tables: "},
    {"Main:&Window:UtilitiesSubmenu", "VIVEZ Window menu: Utilities: "},
    {"Main:&Window:ObjectAndLayoutSubmenu", "VIVEZ Window menu: Object & Layout: "},
    {"Main:&Window:InteractiveSubmenu", "VIVEZ Window menu: Interactive: "},
    {"Main:&Window:OutPrv_WinMenu", "VIVEZ Window menu: Output: "},
    {"Main:&Window:StylesSubmenu", "VIVEZ Window menu: Styles: "},
    {"Main:&Window:EditorialSubmenu", "VIVEZ Window menu: Editorial: "},
    {"Main:&Window:ColorSubmenu", "VIVEZ Window menu: Color: "},
    {"Main:&Window:CommentsSubmenu", "VIVEZ Palette Menus: Comments: "},
}};

} // namespace

std::string PanelMenuItems::WindowArea(const ZqString& windowPath)
{
    const std::string path = windowPath.GetUTF8String();
    const auto* found = std::ranges::find(kSubmenuAreas, path, &std::pair<std::string_view, std::string_view>::first);
    return std::string(found == kSubmenuAreas.end() ? kWindowMenuArea : found->second);
}

std::string PanelMenuItems::OtherMenuArea(const ZqString& menuPath)
{
    if (menuPath == ZqString::Literal("Main:&Type"))
        return "VIVEZ Type menu";
    if (menuPath == ZqString::Literal("Main:QA_Menu:.Panels"))
        return "VIVEZ Testing";
    return std::string(kPaletteMenusArea);
}

void PanelMenuItems::AddSeparator()
{
    // The item of action 334 is the separator; the menu manager keeps separators apart from actions.
    application_.menus.AddSeparator(WindowMenu().GetUTF8String(), kSeparatorPosition);
}

// With the name "TypeSubmenu:Character" the action is called "Character", its item goes into
// "Main:&Window:TypeSubmenu" and its group is "VIVEZ Window menu: Type & Tables: ". A menu path
// given as well adds a second item for the same action.
void PanelMenuItems::Add(const PanelMenuComponent& component, const ZqString& name, ActionID action, ZqString menuPath,
                         double position)
{
    if (name.IsEmpty() && menuPath.IsEmpty())
        return;
    if (!name.IsEmpty()) {
        // Starts as the whole name because `WindowPathFor` leaves it alone when there is just one
        // component.
        ZqString itemName = name;
        const ZqString windowPath = WindowPathFor(name, itemName);
        if (itemName.IsEmpty())
            ASSERT_FAIL("PanelMgr - must have panel name for show/hide of panel");
        AddAction(component, action, itemName, WindowArea(windowPath));
        AddItem(action, windowPath, kWindowItemPosition);
    } else {
        // The name has to be taken before the path is cut: "Main:&Type:Glyphs" gives "Glyphs",
        // then "Main:&Type".
        const ZqString itemName = PanelMenuPath::LastComponent(menuPath);
        menuPath = PanelMenuPath::Parent(menuPath);
        AddAction(component, action, itemName, OtherMenuArea(menuPath));
    }
    // Here the path names the menu that receives the item, either as passed in beside a name or
    // cut to its parent above. A nameless path of one component is empty by now, so its action is
    // registered without an item.
    if (!menuPath.IsEmpty())
        AddItem(action, menuPath, position);
}

ZqString PanelMenuItems::WindowPathFor(const ZqString& name, ZqString& itemName)
{
    if (PanelMenuPath::CountComponents(name) <= 1)
        return WindowMenu();
    const ZqString full = WindowMenu() + ZqString::Literal(":") + name;
    ZqString windowPath = PanelMenuPath::Parent(full);
    itemName = PanelMenuPath::LastComponent(full);
    // The menu manager is given the submenu with a trailing ":", whereas the list keeps the path
    // without it; both lookups depend on keeping the two forms apart.
    const std::string submenu = (windowPath + ZqString::Literal(":")).GetUTF8String();
    if (std::ranges::find(createdSubmenus_, windowPath) == createdSubmenus_.end()) {
        application_.menus.AddSubmenu(submenu, kWindowItemPosition);
        createdSubmenus_.push_back(windowPath);
    } else if (!application_.menus.HasMenu(submenu)) {
        // Made in an earlier run, whose menus are gone.
        application_.menus.AddSubmenu(submenu, kWindowItemPosition);
    }
    return windowPath;
}

void PanelMenuItems::AddAction(const PanelMenuComponent& component, ActionID action, const ZqString& itemName,
                               const std::string& area)
{
    application_.actions.AddAction(PanelMenuAction(component, action, itemName.Translated().GetWideString(), area));
}

void PanelMenuItems::AddItem(ActionID action, const ZqString& menuPath, double position)
{
    application_.menus.AddMenuItem(action, menuPath.GetUTF8String(), position);
}
