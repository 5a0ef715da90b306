/*
 * Exercises menus addressed by colon-separated paths, from registering lines to choosing them. The
 * fixture registers a set of actions whose handlers push their ids into a shared list, so a test
 * can tell which ones ran and in what order. Tests add items, separators and submenus, then open a
 * menu and compare the lines that come back with the expected titles. Later tests cover callbacks
 * that filter, rebuild, watch, tint or retitle menus. The free-standing title tests check how
 * ampersands turn into access keys and visible text.
 */
#include "hostlib/menus/MenuManager.h"
#include "hostlib/actions/ActionManager.h"
#include "hostlib/actions/ShortcutManager.h"
#include "hostlib/menus/MenuTitle.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/ui/Events.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;

/// The actions of a small application, each of which notes that it ran.
class MenuManagerTest : public testing::Test {
protected:
    MenuManagerTest()
    {
        // The id is captured by value because the structured binding ends with the loop iteration,
        // while the handler runs later.
        for (const auto& [id, name] : std::initializer_list<std::pair<int, const char16_t*>>{
                 {1, u"&New"}, {2, u"&Open..."}, {3, u"&Quit"}, {4, u"&Tile"}, {5, u"&Cascade"}, {6, u"&Rulers"}})
            actions.AddAction({.id = ActionID(id), .name = name, .perform = [this, id] { performed.push_back(id); }});
    }

    /// The titles of a shown menu, "-" for a separator.
    std::vector<std::string> Titles(const std::string& path)
    {
        // Goes through ShowMenu, so filters, hidden actions and dynamic rebuilding affect the
        // result. GetEntries gives the stored lines instead.
        std::vector<std::string> titles;
        for (const auto& item : menus.ShowMenu(path))
            titles.push_back(item.kind == ShownMenuItem::Kind::kSeparator ? "-" : lumocore::ToUTF8(item.title));
        return titles;
    }

    // Must stay ahead of the two managers below: members are constructed in declaration order, and
    // both take this one as an argument.
    ActionManager actions;
    ShortcutManager shortcuts{actions};
    MenuManager menus{actions, shortcuts};
    std::vector<int> performed;
};

TEST_F(MenuManagerTest, ItemsStandInTheOrderOfTheirPositions)
{
    menus.AddMenuItem(ActionID(3), "Main:&File", 100);
    menus.AddMenuItem(ActionID(1), "Main:&File", 10);
    // Positions are fractional, so 10.5 fits between 10 and 50 without renumbering its neighbours.
    menus.AddMenuItem(ActionID(2), "Main:&File", 10.5);
    menus.AddSeparator("Main:&File", 50);
    EXPECT_THAT(Titles("Main:&File"), ElementsAre("&New", "&Open...", "-", "&Quit"));
    // The new position 5 makes no difference: the same action is refused a second time in this
    // menu.
    EXPECT_EQ(menus.AddMenuItem(ActionID(1), "Main:&File", 5), kFailure) << "once in each menu";
}

TEST_F(MenuManagerTest, SubmenusComeFromPathsAndTakeTheirOwnPosition)
{
    // Adding an item to a nested path is enough to create the submenus leading to it. A path with
    // a trailing colon, as used below, means the submenu's own line in its parent rather than its
    // contents.
    menus.AddMenuItem(ActionID(4), "Main:&Window:&Arrange", 1);
    menus.AddMenuItem(ActionID(6), "Main:&Window", 5);
    menus.AddSubmenu("Main:&Window:&Arrange:", 10);
    menus.AddMenuItem(ActionID(1), "Main:&File", 1);
    menus.AddSubmenu("Main:&File:", 0);
    EXPECT_THAT(Titles("Main"), ElementsAre("&File", "&Window"));
    EXPECT_THAT(Titles("Main:&Window"), ElementsAre("&Rulers", "&Arrange"));

    // A submenu's line has no action, so it is removed by its colon-ended path and the invalid id.
    // The menu behind it goes too.
    menus.RemoveMenuItem("Main:&Window:&Arrange:", kInvalidActionID);
    EXPECT_THAT(Titles("Main:&Window"), ElementsAre("&Rulers"));
    EXPECT_FALSE(menus.HasMenu("Main:&Window:&Arrange"));
}

TEST_F(MenuManagerTest, HiddenItemsEmptySubmenusAndStraySeparatorsAreLeftOut)
{
    // The separators at 0 and 6 would stand at the edges, and those at 2 and 3 are adjacent, so
    // just one of the four is shown, between Rulers and Arrange.
    menus.AddSeparator("Main:&View", 0);
    menus.AddMenuItem(ActionID(6), "Main:&View", 1);
    menus.AddSeparator("Main:&View", 2);
    menus.AddSeparator("Main:&View", 3);
    menus.AddMenuItem(ActionID(4), "Main:&View:&Arrange", 4);
    menus.AddMenuItem(ActionID(5), "Main:&View", 5);
    menus.AddSeparator("Main:&View", 6);
    EXPECT_THAT(Titles("Main:&View"), ElementsAre("&Rulers", "-", "&Arrange", "&Cascade"));

    // Tile is the sole item of Arrange, so hiding it drops the whole submenu.
    actions.SetState(ActionID(4), {.visible = false});
    // A filter returns true to leave an item out. With Cascade gone as well, nothing follows
    // Rulers and the separators vanish too.
    const int filter =
        menus.AddFilter([](std::string_view, const ShownMenuItem& item) { return item.action == ActionID(5); });
    EXPECT_THAT(Titles("Main:&View"), ElementsAre("&Rulers"));
    menus.RemoveFilter(filter);
    EXPECT_THAT(Titles("Main:&View"), ElementsAre("&Rulers", "-", "&Cascade"));
}

TEST_F(MenuManagerTest, ADynamicMenuIsRebuiltEachTimeItOpens)
{
    int opened = 0;
    menus.SetDynamicMenu("Main:&Window:&Documents", [&](const std::string& path) {
        ++opened;
        // Items stay in the menu between openings, so the callback must clear the previous one
        // itself. The first opening removes id 2, which is not there yet, and adds id 1; the
        // second removes 1 and adds 2.
        menus.RemoveMenuItems(ActionID(opened == 1 ? 2 : 1));
        menus.AddMenuItem(ActionID(opened), path, opened);
    });
    EXPECT_THAT(Titles("Main:&Window:&Documents"), ElementsAre("&New"));
    EXPECT_THAT(Titles("Main:&Window:&Documents"), ElementsAre("&Open..."));
}

TEST_F(MenuManagerTest, ItemsShowTheirActionsStateAndShortcut)
{
    bool rulers = true;
    // The fixture has already registered this id, so it is removed before being added again with
    // an update callback.
    actions.RemoveAction(ActionID(6));
    actions.AddAction({.id = ActionID(6),
                       .name = u"&Rulers",
                       .perform = [&] { rulers = !rulers; },
                       .update = [&](ActionState& state) { state.checked = rulers; }});
    shortcuts.AddShortcut(ActionID(6), {'R', lumoui::ui::kControl});
    menus.AddMenuItem(ActionID(6), "Main:&View", 1);

    auto items = menus.ShowMenu("Main:&View");
    ASSERT_EQ(items.size(), 1U);
    EXPECT_TRUE(items[0].checked);
    EXPECT_EQ(items[0].shortcut, "Ctrl+R");
    EXPECT_EQ(menus.Choose(items[0]), kSuccess);
    // Choosing flipped the flag, and opening the menu again asks the update callback afresh,
    // whereas the earlier items keep their old state.
    EXPECT_FALSE(menus.ShowMenu("Main:&View")[0].checked);
}

TEST_F(MenuManagerTest, TheMenuBarIsListedAndChosenByVisibleTitles)
{
    menus.AddMenuItem(ActionID(2), "Main:&File", 1);
    menus.AddMenuItem(ActionID(4), "Main:&Window:&Arrange", 1);
    menus.AddMenuItem(ActionID(5), "Main:&Window:&Arrange", 2);
    actions.SetEnabled(ActionID(5), false);

    const auto list = menus.ListMenuBar();
    ASSERT_EQ(list.size(), 3U);
    EXPECT_EQ(list[0].path, "File > Open");
    EXPECT_EQ(list[2].path, "Window > Arrange > Cascade");
    EXPECT_FALSE(list[2].enabled);

    EXPECT_EQ(menus.ChooseByTitles("Window > Arrange > Tile"), kSuccess);
    EXPECT_EQ(menus.ChooseByTitles("File>Open"), kSuccess);
    // In turn: a disabled item, a submenu rather than an item, a path that skips a level, an
    // unknown title and an empty string.
    for (const char* wrong : {"Window > Arrange > Cascade", "Window > Arrange", "Window > Tile", "Edit", ""})
        EXPECT_EQ(menus.ChooseByTitles(wrong), kFailure) << wrong;
    EXPECT_THAT(performed, ElementsAre(4, 2));
}

TEST(MenuTitleTest, AccessKeysAndVisibleTitles)
{
    EXPECT_EQ(menutitle::AccessKeyOf(u"Save &as..."), u'A');
    EXPECT_EQ(menutitle::AccessKeyOf(u"Fish && &chips"), u'C');
    EXPECT_EQ(menutitle::AccessKeyOf(u"Plain"), 0);
    EXPECT_EQ(menutitle::AccessKeyOf(u"Trailing&"), 0);
    EXPECT_EQ(menutitle::Show(u"Fish && &chips").text, u"Fish & chips");
    // An index into the visible text, where the doubled ampersand counts once: "Fish & " fills 0
    // to 6, so the c is at 7.
    EXPECT_EQ(menutitle::Show(u"Fish && &chips").accessKey, 7U);
    EXPECT_EQ(menutitle::VisibleTitle("&Open..."), "Open");
    EXPECT_EQ(menutitle::VisibleTitle("Sa&ve As\u2026"), "Save As");
}

TEST(MenuTitleTest, AnEscapedNameKeepsItsAmpersandsAndTakesNoAccessKey)
{
    const std::u16string title = u"&Undo " + menutitle::Escaped(u"Find & Replace");
    EXPECT_EQ(menutitle::Show(title).text, u"Undo Find & Replace");
    EXPECT_EQ(menutitle::AccessKeyOf(title), u'U');
    EXPECT_EQ(menutitle::AccessKeyOf(menutitle::Escaped(u"&Trailing&")), 0);
}

} // namespace

namespace {

TEST_F(MenuManagerTest, WatchersLearnWhatThereIsAndWhatIsAddedAndWhatADynamicMenuAdds)
{
    menus.AddMenuItem(ActionID(4), "Main:&Window:&Arrange", 1);
    menus.AddSubmenu("Main:&Window:", 3);
    std::vector<std::string> told;
    // Registering reports the existing lines at once, submenu lines with action 0 and a
    // colon-ended path.
    const int watcher = menus.AddWatcher([&](ActionID action, const std::string& path, double position, bool dynamic) {
        told.push_back(std::to_string(static_cast<std::uint32_t>(action)) + " " + path + " "
                       + std::to_string(int(position)) + (dynamic ? " dynamic" : ""));
    });
    EXPECT_THAT(told, ElementsAre("0 Main:&Window: 3", "0 Main:&Window:&Arrange: 1", "4 Main:&Window:&Arrange 1"));

    told.clear();
    menus.SetDynamicMenu("Main:&View", [this](const std::string&) {
        menus.RemoveMenuItems(ActionID(5));
        menus.AddMenuItem(ActionID(5), "Main:&View", 2);
    });
    menus.AddMenuItem(ActionID(6), "Main:&View", 1);
    (void)menus.ShowMenu("Main:&View");
    // Neither the submenu line implied by the new path nor the removal inside the callback is
    // reported. Only what the callback adds is marked dynamic.
    EXPECT_THAT(told, ElementsAre("6 Main:&View 1", "5 Main:&View 2 dynamic"));

    menus.RemoveWatcher(watcher);
    menus.AddMenuItem(ActionID(1), "Main:&File", 1);
    EXPECT_EQ(told.size(), 2U);
}

TEST_F(MenuManagerTest, ColoringsTintItemsAndAccessKeysRetitleThem)
{
    menus.AddMenuItem(ActionID(4), "Main:&Window", 1);
    menus.AddMenuItem(ActionID(5), "Main:&Window", 2);
    menus.AddColoring([](std::string_view, const ShownMenuItem& item) -> std::optional<std::uint32_t> {
        return item.action == ActionID(5) ? std::optional(4U) : std::nullopt;
    });
    // The callback edits the shown list in place; front() needs at least one item, which this menu
    // has.
    menus.SetAccessKeys([](std::vector<ShownMenuItem>& items) { items.front().title = u"T&ile"; });
    const auto shown = menus.ShowMenu("Main:&Window");
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].color, std::nullopt);
    EXPECT_EQ(shown[1].color, 4U);
    EXPECT_EQ(shown[0].title, u"T&ile");
}

} // namespace

namespace {

TEST_F(MenuManagerTest, EntriesListEveryLineAndTitlesChangeWithoutMovingTheMenu)
{
    menus.AddSubmenu("Main:item7", 20);
    menus.AddMenuItem(ActionID(1), "Main:item7", 10);
    menus.AddSeparator("Main:item7", 15);
    // Only the displayed title changes. The path remains the key for later calls, while choosing
    // by titles uses the new text.
    menus.SetSubmenuTitle("Main:item7", "&Tools");
    menus.SetItemTitle("Main:item7", ActionID(1), "Make &New");
    EXPECT_THAT(Titles("Main"), ElementsAre("&Tools"));
    EXPECT_THAT(Titles("Main:item7"), ElementsAre("Make &New"));

    const auto entries = menus.GetEntries("Main:item7");
    // The separator at 15 is counted here, though as the last line it was left out of the shown
    // menu.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].action, ActionID(1));
    EXPECT_EQ(entries[0].position, 10);
    EXPECT_EQ(entries[1].kind, ShownMenuItem::Kind::kSeparator);
    EXPECT_EQ(menus.GetEntries("Main").at(0).submenu, "Main:item7");
    EXPECT_TRUE(menus.GetEntries("Main:none").empty());
    EXPECT_EQ(menus.ChooseByTitles("Tools > Make New"), kSuccess);
    EXPECT_THAT(performed, ElementsAre(1));
}

} // namespace
