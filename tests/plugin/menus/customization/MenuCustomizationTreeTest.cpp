#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/menus/customization/MenuColorList.h"
#include "plugin/menus/customization/UICustomizationMenuTree.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationDialogData.h"
#include "plugin/menus/menu_tree/api/MenuNodeID.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

const BossClass kSetBoss{
    IdFromName<ClassID>("MenuCustomizationTreeTestSet"),
    {kMenuCustomizationDialogDataImpl, kAnsweredBy<IMenuCustomizationData, IMenuCustomizationDialogData>}};

TEST(MenuColorListTest, PositionsAndColourIndicesMapBothWays)
{
    const struct {
        int32_t position;
        std::uint32_t color;
    } colours[] = {{2, 4}, {3, 3}, {4, 6}, {5, 2}, {6, 0}, {7, 5}, {8, 1}};
    for (const auto& each : colours) {
        EXPECT_EQ(menucolorlist::ColorAt(each.position), each.color) << each.position;
        EXPECT_EQ(menucolorlist::PositionOf(each.color), each.position) << each.color;
    }
    EXPECT_EQ(menucolorlist::ColorAt(0), std::nullopt) << "no colour";
    EXPECT_EQ(menucolorlist::PositionOf(kNoMenuColor), 0);
}

TEST(MenuColorListTest, AColourOutsideTheListIsShownAsNoneAndTheRuleRemovesTheColour)
{
    const ExpectedAssertions expected{"unknown menu color", "unknown color index selected"};
    EXPECT_EQ(menucolorlist::PositionOf(9), 0);
    EXPECT_EQ(menucolorlist::ColorAt(1), std::nullopt);
}

class MenuTreeVisibilityTest : public testing::Test {
protected:
    ExecutionContext context;
    InterfacePtr<IMenuCustomizationData> set = CreateObject<IMenuCustomizationData>(kSetBoss.bossClass);
};

TEST_F(MenuTreeVisibilityTest, TogglingHidesAndShowsItemsAndMenusButNeverWhatCannotBeHidden)
{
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

    UICustomizationMenuTree::ToggleVisibility(*set, item);
    UICustomizationMenuTree::ToggleVisibility(*set, menu);
    EXPECT_FALSE(set->HasCustomizations());
}

} // namespace
