/*
 * Checks that HostState lists the menu items under the paths that a script's menu step uses. Check
 * answers nothing when the state matches.
 */
#include "host/app/driver/HostState.h"
#include "hostlib/menus/ApplicationMenus.h"

#include <gtest/gtest.h>

namespace {

TEST(MenuStateTest, TheStateListsTheMenuBarsItemsAsTheMenuStepNamesThem)
{
    const HostState state;
    EXPECT_EQ(state.Check("/menus", "[]"), std::nullopt) << "no menus before the application has them";

    // The state was made earlier and is not handed these menus, so it has to find them when Check
    // runs.
    ApplicationMenus application;
    application.actions.AddAction({.id = ActionID{257}, .name = u"&Tile", .perform = [] {}});
    application.actions.AddAction({.id = ActionID{258}, .name = u"&Rulers...", .state = {.checked = true}});
    application.actions.SetEnabled(ActionID{257}, false);
    // "Main:&Window:&Arrange" with "&Tile" becomes "Window > Arrange > Tile": the leading "Main"
    // and the ampersands go, as do the dots of "&Rulers...".
    application.menus.AddMenuItem(ActionID{257}, "Main:&Window:&Arrange", 1);
    application.menus.AddMenuItem(ActionID{258}, "Main:&View", 1);

    EXPECT_EQ(state.Check("/menus", R"([{"path": "Window > Arrange > Tile", "action": 257, "enabled": false,
                                         "checked": false},
                                        {"path": "View > Rulers", "action": 258, "enabled": true, "checked": true}])"),
              std::nullopt);
}

} // namespace
