/*
 * Feeds a cached menu tree items and submenus by colon-separated path, then reads back children,
 * positions and indexes. An ordinary item's path names the menu that holds it, while a path ending
 * in a colon with kInvalidActionID reports the menu itself and its position. The fixture holds the
 * tree as a member, so each test starts with a new one. The last tests pass trees through memory
 * streams to check what a read restores, refuses and replaces.
 */
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/MemoryStreams.h"
#include "plugin/menus/menu_tree/api/ICachedMenuTreeStructure.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr ImplementationOf<ICachedMenuTreeStructure> kCachedMenuTreeStructureImpl{91265};
const BossClass kTreeBoss{ClassID{0x7fff0201}, {kCachedMenuTreeStructureImpl}};

ZqString L(std::string_view text)
{
    return ZqString::Literal(text);
}

class CachedMenuTreeTest : public testing::Test {
protected:
    /// "path@position" of each child, in the order the tree hands them out.
    std::vector<std::string> Children(ICachedMenuTreeStructure& of, std::string_view path)
    {
        const MenuNodeID parent(L(path));
        std::vector<std::string> listed;
        for (int32_t n = 0; n < of.GetChildCount(parent); ++n) {
            const MenuNodeID child = of.GetNthChild(parent, n);
            // An entry reads as path, "#", action ID. Action 257 in Main:&Edit gives
            // "Main:&Edit:#257", with nothing after the last colon; a submenu has 0 as its ID.
            listed.push_back(child.GetRealMenuPath().GetUTF8String() + "#" + std::to_string(int(child.GetActionID())));
        }
        return listed;
    }

    double PositionOf(std::string_view parent, std::string_view name)
    {
        const auto* entry = tree->FindChildByName(L(parent), L(name));
        // A missing entry gives -1, which differs from the positions expected here, so the
        // comparison fails instead of a null pointer being dereferenced.
        return entry ? entry->position : -1;
    }

    // Declared before the tree, so it is constructed first and destroyed last, and the tree is
    // created while it exists.
    ExecutionContext context;
    InterfacePtr<ICachedMenuTreeStructure> tree = CreateObject<ICachedMenuTreeStructure>(kTreeBoss.bossClass);
};

TEST_F(CachedMenuTreeTest, AnItemBringsItsMenusAlongAndTheMenuTakesItsRealPositionOnce)
{
    tree->AddMenuItem(ActionID(257), L("Main:&Edit"), 3.0);
    // Neither menu has been reported yet, so both hold the placeholder 333333; the 3.0 belongs to
    // the item inside.
    EXPECT_EQ(PositionOf("", "Main"), 333333.0);
    EXPECT_EQ(PositionOf("Main", "&Edit"), 333333.0);
    EXPECT_THAT(Children(*tree, "Main:&Edit"), ElementsAre("Main:&Edit:#257"));

    // The first report replaces the placeholder with 2.0. The second, 5.0, changes nothing, and
    // neither does adding action 257 again at 4.0.
    tree->AddMenuItem(kInvalidActionID, L("Main:&Edit:"), 2.0);
    tree->AddMenuItem(kInvalidActionID, L("Main:&Edit:"), 5.0);
    tree->AddMenuItem(ActionID(257), L("Main:&Edit"), 4.0);
    EXPECT_EQ(PositionOf("Main", "&Edit"), 2.0);
    EXPECT_EQ(tree->GetChildCount(MenuNodeID(L("Main"))), 1);
    EXPECT_EQ(tree->GetChildCount(MenuNodeID(L("Main:&Edit"))), 1) << "the same action once in a menu";
}

TEST_F(CachedMenuTreeTest, LeavesOutSeparatorsFontListsAndTestMenusAndHangsPopupsBelowTheirOwnRoot)
{
    tree->AddMenuItem(ActionID(1), L("Main:&Type:&Font:Arial"), 1);
    tree->AddMenuItem(kInvalidActionID, L("Main:&Type:&Font:"), 7);
    tree->AddMenuItem(ActionID(2), L("Main:&File:-"), 1);
    tree->AddMenuItem(ActionID(3), L("Main:QA_Menu:Crash"), 1);
    tree->AddMenuItem(ActionID(4), L("Main:.Test"), 1);
    tree->AddMenuItem(ActionID(470), L("Main:&Window"), 1);
    tree->AddMenuItem(ActionID(5), L("RtMouseText:&Font"), 1);

    // &File is absent although an item was added below it: a separator does not bring its menu
    // along. The same holds for QA_Menu, and action 470 leaves no &Window.
    EXPECT_THAT(Children(*tree, "Main"), ElementsAre("Main:&Type#0"));
    EXPECT_THAT(Children(*tree, "Main:&Type"), ElementsAre("Main:&Type:&Font#0"));
    EXPECT_EQ(tree->GetChildCount(MenuNodeID(L("Main:&Type:&Font"))), 0);
    EXPECT_THAT(Children(*tree, ""), ElementsAre("Main#0", "Popups#0"));
    EXPECT_THAT(Children(*tree, "Popups:RtMouseText"), ElementsAre("Popups:RtMouseText:&Font#0"));
}

TEST_F(CachedMenuTreeTest, SortsByPositionThenByNameWithUnreportedPositionsLast)
{
    tree->AddSubMenu(L("Main:&Window"), 9);
    tree->AddMenuItem(kInvalidActionID, L("Main:&Window:Zoom:"), 1.000000001);
    tree->AddMenuItem(kInvalidActionID, L("Main:&Window:&Arrange:"), 1.0);
    tree->AddMenuItem(kInvalidActionID, L("Main:&Window:Later:"), 0.0);
    tree->AddMenuItem(kInvalidActionID, L("Main:&Window:Tools:"), 0.5);
    // They were added as Zoom, &Arrange, Later, Tools, so the order of adding cannot pass for the
    // sorted one. Later has the smallest number, 0.0, yet comes last, because zero counts as no
    // position.
    EXPECT_THAT(Children(*tree, "Main:&Window"), ElementsAre("Main:&Window:Tools#0", "Main:&Window:&Arrange#0",
                                                             "Main:&Window:Zoom#0", "Main:&Window:Later#0"));
}

TEST_F(CachedMenuTreeTest, NamesSortAsTheMenuShowsThemWithADoubledAmpersandForOne)
{
    // "A&Z" before "AB", as "&" comes before "B"; without its ampersands "AZ" would come after.
    tree->AddMenuItem(kInvalidActionID, L("Main:&Type:AB:"), 1.0);
    tree->AddMenuItem(kInvalidActionID, L("Main:&Type:A&&Z:"), 1.0);
    // The single ampersand does not count for sorting: &AC sorts as AC, after AB. Compared as
    // written it would come first, since an ampersand precedes "A".
    tree->AddMenuItem(kInvalidActionID, L("Main:&Type:&AC:"), 1.0);
    EXPECT_THAT(Children(*tree, "Main:&Type"), ElementsAre("Main:&Type:A&&Z#0", "Main:&Type:AB#0", "Main:&Type:&AC#0"));
}

TEST_F(CachedMenuTreeTest, AnItemAppendedAfterItsMenuIsKnownIsSortedIn)
{
    tree->AddMenuItem(kInvalidActionID, L("Main:&Edit:"), 2.0);
    tree->AddMenuItem(kInvalidActionID, L("Main:&Edit:B:"), 2.0);
    // Reading the children between the adds matters: the next add then meets a list already handed
    // out in order, and A must still end up before B.
    EXPECT_THAT(Children(*tree, "Main:&Edit"), ElementsAre("Main:&Edit:B#0"));
    tree->AddMenuItem(kInvalidActionID, L("Main:&Edit:A:"), 1.0);
    EXPECT_THAT(Children(*tree, "Main:&Edit"), ElementsAre("Main:&Edit:A#0", "Main:&Edit:B#0"));
    // The holding menu has its real position already: only the append itself can mark the list unsorted.
    tree->AddMenuItem(ActionID(9), L("Main:&Edit"), 0.5);
    EXPECT_THAT(Children(*tree, "Main:&Edit"), ElementsAre("Main:&Edit:#9", "Main:&Edit:A#0", "Main:&Edit:B#0"));
    EXPECT_EQ(tree->GetChildIndex(MenuNodeID(L("Main:&Edit")), MenuNodeID(L("Main:&Edit:B"))), 2);
}

TEST_F(CachedMenuTreeTest, AMissingParentOrChildIsReportedAndAnsweredWithZero)
{
    const ExpectedAssertions expected{"Couldn't find map entry for 'Main:Nothing'", "child Main:&View not found"};
    EXPECT_EQ(tree->GetChildCount(MenuNodeID(L("Main:Nothing"))), 0);
    EXPECT_EQ(tree->GetChildIndex(MenuNodeID(L("Main:Nothing")), MenuNodeID(L("Main:Nothing:X"))), 0);
    tree->AddSubMenu(L("Main:&Edit"), 1);
    // Main exists here, so it is the child that is missing. Zero is also the index of &Edit, so
    // the return value alone does not tell a missing child from the first.
    EXPECT_EQ(tree->GetChildIndex(MenuNodeID(L("Main")), MenuNodeID(L("Main:&View"))), 0);
}

TEST_F(CachedMenuTreeTest, WhatItLearnedSurvivesTheStreamAndADamagedCountFailsTheRead)
{
    tree->AddMenuItem(ActionID(257), L("Main:&Edit"), 3.0);
    tree->AddMenuItem(kInvalidActionID, L("Main:&Edit:"), 2.0);
    MemoryWriteStream written;
    ASSERT_TRUE(InterfacePtr<IControllingUnknown>(tree)->ReadWrite(ICachedMenuTreeStructure::kIID, written));

    auto restored = CreateObject<ICachedMenuTreeStructure>(kTreeBoss.bossClass);
    MemoryReadStream reading(written.GetBytes());
    ASSERT_TRUE(InterfacePtr<IControllingUnknown>(restored)->ReadWrite(ICachedMenuTreeStructure::kIID, reading));
    EXPECT_THAT(Children(*restored, "Main"), ElementsAre("Main:&Edit#0"));
    EXPECT_EQ(restored->FindChildByName(L("Main"), L("&Edit"))->position, 2.0);
    EXPECT_NE(restored->FindChildByActionID(L("Main:&Edit"), ActionID(257)), nullptr);

    // A list whose count is negative or more than the data left: the read fails and the list the tree has stays.
    for (std::uint32_t count : {0xFFFFFFFFU, 0x7FFFFFFFU, 2U}) {
        // As signed 32-bit numbers the first two counts are -1 and the largest positive value. The
        // third, 2, looks plausible, but the data of just one entry follows it.
        MemoryWriteStream bytes;
        bool sorted = false;
        std::uint32_t parents = 1;
        ZqString path = L("Main:&Edit");
        ZqString name = L("Cut");
        ActionID action{5};
        double position = 1;
        // Laid out by hand in the order the tree reads: sorted flag, number of parents, the
        // parent's path, its child count, then name, action and position. A change to the tree's
        // format must be followed here, or the read could fail for another reason than the count.
        bytes.Xfer(sorted, parents, path, count, name, action, position);
        MemoryReadStream broken(bytes.GetBytes());
        (void)InterfacePtr<IControllingUnknown>(restored)->ReadWrite(ICachedMenuTreeStructure::kIID, broken);
        EXPECT_FALSE(broken.IsGood()) << count;
        EXPECT_THAT(Children(*restored, "Main:&Edit"), ElementsAre("Main:&Edit:#257")) << count;
    }
}

TEST_F(CachedMenuTreeTest, AMenuWhoseEntryARestoreTookAwayIsLearnedAgainFromItsNextItem)
{
    tree->AddMenuItem(ActionID(257), L("Main:&Edit"), 3.0);
    // A tree that knows only the View menu: reading it replaces the list of "Main".
    auto other = CreateObject<ICachedMenuTreeStructure>(kTreeBoss.bossClass);
    other->AddMenuItem(ActionID(300), L("Main:&View"), 1.0);
    MemoryWriteStream written;
    ASSERT_TRUE(InterfacePtr<IControllingUnknown>(other)->ReadWrite(ICachedMenuTreeStructure::kIID, written));
    MemoryReadStream reading(written.GetBytes());
    ASSERT_TRUE(InterfacePtr<IControllingUnknown>(tree)->ReadWrite(ICachedMenuTreeStructure::kIID, reading));
    ASSERT_EQ(tree->FindChildByName(L("Main"), L("&Edit")), nullptr);

    tree->AddMenuItem(ActionID(258), L("Main:&Edit"), 4.0);
    EXPECT_NE(tree->FindChildByName(L("Main"), L("&Edit")), nullptr);
    // Action 257 was not added again, so finding it beside 258 shows that the menu's own list
    // outlived the read and was extended.
    EXPECT_THAT(Children(*tree, "Main:&Edit"), ElementsAre("Main:&Edit:#257", "Main:&Edit:#258"));
}

} // namespace
