/*
 * Puts the window-arranging commands and the dynamic window list into the application's menus, and
 * takes them out again. One heap object holds the entries, the component that carries out and
 * enables the commands, and the dynamic menu; the callbacks given to the application refer to it.
 * Installing creates that object before registering anything, and removal withdraws the callbacks
 * before the object dies.
 */
#include "plugin/panels/documents/DocumentWindowMenu.h"

#include "hostlib/actions/IActionStateList.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "plugin/panels/documents/SelectWindowComponent.h"
#include "plugin/panels/documents/SelectWindowDynamicMenu.h"
#include "plugin/panels/documents/WindowMenuEntries.h"

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr char kArrangeMenu[] = "Main:&Window:&Arrange";
// A colon separates the levels of a path, and this one continues `kArrangeMenu`, so both must
// change together. An ampersand marks the access key of the letter after it.
constexpr char kLayoutsMenu[] = "Main:&Window:&Arrange:Document &Layouts";
constexpr double kArrangePosition = 100;
constexpr char kArea[] = "VIVEZ Window menu";

struct Item {
    ActionID action;
    const char16_t* title;
    const char* menu;
    double position;
};

// Positions order the items within one menu and leave gaps for the separators that
// `InstallDocumentWindowMenu` adds: the two 2-Up layouts at 400 and 500 lie between separators at
// 300 and 600.
constexpr Item kItems[] = {
    {SelectWindowComponent::kCascadeAction, u"&Cascade", kArrangeMenu, 100},
    {SelectWindowComponent::kTileAction, u"&Tile", kArrangeMenu, 200},
    {SelectWindowComponent::kMinimizeAction, u"&Minimize", kArrangeMenu, 300},
    {SelectWindowComponent::kFloatInWindowAction, u"Float in &Window", kArrangeMenu, 400},
    {SelectWindowComponent::kFloatAllAction, u"&Float All in Windows", kArrangeMenu, 500},
    {SelectWindowComponent::kConsolidateAllAction, u"C&onsolidate All", kArrangeMenu, 600},
    {ActionID{137307}, u"Tile All &Vertically", kLayoutsMenu, 100},
    {ActionID{137308}, u"Tile All &Horizontally", kLayoutsMenu, 200},
    {ActionID{137309}, u"&2-Up Vertical", kLayoutsMenu, 400},
    {ActionID{137310}, u"2-Up Horizontal", kLayoutsMenu, 500},
    {ActionID{137311}, u"&3-Up Stacked", kLayoutsMenu, 700},
    {ActionID{137312}, u"3-Up Vertical", kLayoutsMenu, 800},
    {ActionID{137313}, u"3-Up Horizontal", kLayoutsMenu, 900},
    {ActionID{137314}, u"&4-Up", kLayoutsMenu, 1100},
    {ActionID{137315}, u"4-Up Stacked", kLayoutsMenu, 1200},
    {ActionID{137316}, u"4-Up Vertical", kLayoutsMenu, 1300},
    {ActionID{137317}, u"4-Up Horizontal", kLayoutsMenu, 1400},
    {ActionID{137318}, u"&5-Up Stacked", kLayoutsMenu, 1600},
    {ActionID{137319}, u"&6-Up", kLayoutsMenu, 1800},
    {ActionID{137320}, u"6-Up Stacked", kLayoutsMenu, 1900},
};

/// What the menus hold while the items are in them.
struct WindowMenu {
    explicit WindowMenu(ApplicationMenus& menus)
        : application(menus)
    {
    }

    // Members are built in this order and destroyed in reverse. `component` takes `entries`, and
    // `dynamic` takes all three before it, so moving one up would hand out a reference to an
    // object not yet built. The application's menus are only referred to, not owned.
    ApplicationMenus& application;
    WindowMenuEntries entries;
    SelectWindowComponent component{entries};
    SelectWindowDynamicMenu dynamic{application, component, entries};
};

std::unique_ptr<WindowMenu>& Installed()
{
    // Doubles as the installed flag: null means that nothing is installed.
    static std::unique_ptr<WindowMenu> installed;
    return installed;
}

// The callbacks hold the component by reference and the action by value. The component sits inside
// the heap object, so its address stays the same when the owning pointer is moved.
void AddItem(WindowMenu& menu, const Item& item)
{
    SelectWindowComponent& component = menu.component;
    const ActionID action = item.action;
    menu.application.actions.AddAction({
        .id = action,
        .name = item.title,
        .perform = [&component, action] { component.DoAction(action); },
        .update =
            [&component, action](ActionState& state) {
                // The component is asked through a list of one action that starts disabled, so an
                // action it leaves untouched stays disabled. Only the enabled bit is carried over.
                ActionStateList list;
                list.Add(action, IActionStateList::kDisabled);
                component.UpdateActionStates(list);
                state.enabled = (list.GetNthActionState(0) & IActionStateList::kEnabled) != 0;
            },
        .area = kArea,
    });
    menu.application.menus.AddMenuItem(action, item.menu, item.position);
}

} // namespace

void InstallDocumentWindowMenu()
{
    ApplicationMenus* application = ApplicationMenus::Current();
    if (!application || Installed())
        return;
    // Stored before the callbacks are made, as they capture a reference to this object. A second
    // call has already returned above, so no item is added twice.
    Installed() = std::make_unique<WindowMenu>(*application);
    WindowMenu& menu = *Installed();
    application->menus.AddSubmenu(kArrangeMenu, kArrangePosition);
    application->menus.AddSeparator(kArrangeMenu, 300);
    application->menus.AddSubmenu(kLayoutsMenu, 700);
    application->menus.AddSeparator(kLayoutsMenu, 300);
    application->menus.AddSeparator(kLayoutsMenu, 600);
    application->menus.AddSeparator(kLayoutsMenu, 1000);
    application->menus.AddSeparator(kLayoutsMenu, 1500);
    application->menus.AddSeparator(kLayoutsMenu, 1700);
    for (const Item& item : kItems)
        AddItem(menu, item);
    application->menus.SetDynamicMenu(SelectWindowDynamicMenu::kMenuPath,
                                      [&menu](const std::string&) { menu.dynamic.RebuildMenu(); });
}

void RemoveDocumentWindowMenu()
{
    // Taking the pointer out first lets a later install start afresh, while the local keeps the
    // object alive until the callbacks are gone. If another application's menus are current, or
    // none, only the object is destroyed, without touching the menus it refers to.
    std::unique_ptr<WindowMenu> menu = std::move(Installed());
    if (!menu || ApplicationMenus::Current() != &menu->application)
        return;
    auto& application = menu->application;
    // An empty function replaces the callback that refers to `menu`, which is destroyed when this
    // function returns.
    application.menus.SetDynamicMenu(SelectWindowDynamicMenu::kMenuPath, [](const std::string&) {});
    menu->dynamic.RemoveEntries();
    for (const Item& item : kItems)
        application.actions.RemoveAction(item.action);
    application.menus.RemoveMenuItem(std::string(kArrangeMenu) + ":", ActionID{});
}
