/*
 * Checks the helpers behind a tree of customizable menus: the mapping between list positions and
 * colour indices, the root of each menu category, and the toggling of visibility. The root test
 * teaches a cached tree one menu item at a time, because the root found depends on what the tree
 * has learned so far. The visibility tests toggle nodes and read the result from the menu set,
 * which holds the state; the nodes only name what to toggle.
 */
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/menus/customization/MenuColorList.h"
#include "plugin/menus/customization/UICustomizationMenuTree.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationDialogData.h"
#include "plugin/menus/menu_tree/api/ICachedMenuTreeStructure.h"
#include "plugin/menus/menu_tree/api/MenuNodeID.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

// The second entry has queries for IMenuCustomizationData answered by the dialog data, so one
// object and one state serve both interfaces.
const BossClass kSetBoss{
    IdFromName<ClassID>("MenuCustomizationTreeTestSet"),
    {kMenuCustomizationDialogDataImpl, kAnsweredBy<IMenuCustomizationData, IMenuCustomizationDialogData>}};

const BossClass kCachedTreeBoss{IdFromName<ClassID>("MenuCustomizationTreeTestCachedTree"),
                                {ImplementationOf<ICachedMenuTreeStructure>{91265}}};

TEST(MenuColorListTest, PositionsAndColourIndicesMapBothWays)
{
    const struct {
        int32_t position;
        std::uint32_t color;
    } colours[] = {{2, 4}, {3, 3}, {4, 6}, {5, 2}, {6, 0}, {7, 5}, {8, 1}};
    // The seven colours fill positions 2 to 8. Position 0 stands for no colour and position 1 is
    // the rule, which has none either.
    for (const auto& each : colours) {
        EXPECT_EQ(menucolorlist::ColorAt(each.position), each.color) << each.position;
        EXPECT_EQ(menucolorlist::PositionOf(each.color), each.position) << each.color;
    }
    EXPECT_EQ(menucolorlist::ColorAt(0), std::nullopt) << "no colour";
    EXPECT_EQ(menucolorlist::PositionOf(kNoMenuColor), 0);
}

TEST(MenuColorListTest, AColourOutsideTheListIsShownAsNoneAndTheRuleRemovesTheColour)
{
    // Both lookups report an assertion and still return a usable value: index 9 falls back to
    // position 0, and position 1 gives no colour.
    const ExpectedAssertions expected{"unknown menu color", "unknown color index selected"};
    EXPECT_EQ(menucolorlist::PositionOf(9), 0);
    EXPECT_EQ(menucolorlist::ColorAt(1), std::nullopt);
}

TEST(MenuTreeRootTest, EachCategoryShowsItsOwnRootAndAnEmptyTreeUntilThatRootIsLearned)
{
    const ExecutionContext context;
    const auto tree = CreateObject<ICachedMenuTreeStructure>(kCachedTreeBoss.bossClass);
    ASSERT_TRUE(tree);

    // True asks for the root of the menu bar, false for that of the context menus.
    const MenuNodeID none = UICustomizationMenuTree::RootOf(tree.get(), true);
    EXPECT_EQ(tree->GetChildCount(none), 0) << "nothing learned yet";

    // Only a path under Main is known now, so the other category must still give an empty tree
    // rather than borrow this root.
    tree->AddMenuItem(ActionID(257), ZqString::Literal("Main:&File"), 1.0);
    const MenuNodeID noPopups = UICustomizationMenuTree::RootOf(tree.get(), false);
    EXPECT_EQ(tree->GetChildCount(noPopups), 0) << "no context menu learned yet";
    EXPECT_EQ(UICustomizationMenuTree::RootOf(tree.get(), true).GetRealMenuPath(), ZqString::Literal("Main"));

    // This path has no Main in front, and the item turns up under the root whose path starts with
    // Popups.
    tree->AddMenuItem(ActionID(258), ZqString::Literal("RtMouseDefault"), 1.0);
    const MenuNodeID popups = UICustomizationMenuTree::RootOf(tree.get(), false);
    EXPECT_TRUE(popups.GetRealMenuPath().StartsWith(ZqString::Literal("Popups")));
    EXPECT_EQ(tree->GetChildCount(popups), 1);
    EXPECT_EQ(UICustomizationMenuTree::RootOf(tree.get(), true).GetRealMenuPath(), ZqString::Literal("Main"));
}

class MenuTreeVisibilityTest : public testing::Test {
protected:
    // Must stay above the set: members are initialised in order, and CreateObject needs the
    // running object model.
    ExecutionContext context;
    InterfacePtr<IMenuCustomizationData> set = CreateObject<IMenuCustomizationData>(kSetBoss.bossClass);
};

TEST_F(MenuTreeVisibilityTest, TogglingHidesAndShowsItemsAndMenusButNeverWhatCannotBeHidden)
{
    // A node with an action id is an item and is hidden by that id; one with only a path is a
    // submenu and is hidden by its path.
    const MenuNodeID item(ZqString::Literal("Main:&File:&New"), ActionID(257));
    const MenuNodeID menu(ZqString::Literal("Main:&Window"));
    const MenuNodeID dialogItem(ZqString::Literal("Main:&Edit:&Menus"), ActionID(91229));
    const MenuNodeID root(ZqString::Literal("Main"));

    for (const NodeID& node : {NodeID(item), NodeID(menu), NodeID(dialogItem), NodeID(root)})
        UICustomizationMenuTree::ToggleVisibility(*set, node);
    EXPECT_TRUE(set->IsMenuItemHidden(ActionID(257)));
    EXPECT_TRUE(set->IsSubMenuHidden(ZqString::Literal("Main:&Window")));
    EXPECT_FALSE(set->IsMenuItemHidden(ActionID(91229))) << "the item that opens the dialog stays";
    EXPECT_FALSE(set->IsSubMenuHidden(ZqString::Literal("Main"))) << "the menu bar itself stays";
    EXPECT_TRUE(UICustomizationMenuTree::IsHidden(*set, item));

    // The second toggle undoes the first. The other two nodes left no entry behind, so the set is
    // then empty.
    UICustomizationMenuTree::ToggleVisibility(*set, item);
    UICustomizationMenuTree::ToggleVisibility(*set, menu);
    EXPECT_FALSE(set->HasCustomizations());
}

} // namespace
