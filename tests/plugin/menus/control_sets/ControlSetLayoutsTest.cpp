#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "plugin/menus/control_sets/RowPlan.h"
#include "tests/plugin/menus/control_sets/KitFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gmock/gmock.h>

namespace {

using namespace control_set_tests;
using testing::ElementsAre;

const std::vector<Child> kThreeSets{{100, 24, "A"}, {100, 24, "B"}, {100, 24, "C"}};

TEST(RowPlanTest, PlacesWhatFitsAndHidesEveryListedSetAfterTheFirstThatDoesNot)
{
    const RowPlan::Entry set{100};
    const struct {
        const char* what;
        RowPlan::Input input;
        std::vector<std::optional<ZqReal>> left;
        ZqReal end;
    } cases[] = {
        {"300 wide: 11 units stay free behind each set but the last",
         {{set, set, set}, 3, 0, 300, false},
         {0.0, 111.0, std::nullopt},
         211},
        {"a narrower set after one that did not fit hides as well",
         {{set, set, set, {50}}, 4, 0, 300, false},
         {0.0, 111.0, std::nullopt, std::nullopt},
         211},
        {"widened to 330, the third comes back", {{set, set, set}, 3, 0, 330, false}, {0.0, 111.0, 222.0}, 322},
        {"a button 24 wide needs 35 more while sets may follow",
         {{set, set, set}, 3, 24, 245, false},
         {0.0, std::nullopt, std::nullopt},
         100},
        {"margins of 5 at either end", {{set, set}, 2, 0, 9999, true}, {5.0, 116.0}, 221},
        {"a listed button shows even after a set that did not fit",
         {{set, set, {24, true}}, 3, 0, 120, false},
         {0.0, std::nullopt, 111.0},
         135},
    };
    for (const auto& each : cases) {
        const RowPlan plan = RowPlan::Make(each.input);
        EXPECT_EQ(plan.left, each.left) << each.what;
        EXPECT_EQ(plan.end, each.end) << each.what;
    }
}

TEST(ControlSetHorzTest, ShowsTheListInItsOrderHidesTheRestAndSeparatesThem)
{
    KitFixture fixture(Form::kRow, kThreeSets);
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(0, 111, 222)) << "no palette: room for all";
    EXPECT_EQ(fixture.KitView().GetFrame().Width(), 322);
    EXPECT_THAT(fixture.Separators(), ElementsAre(ZqRect{105, 5, 106, 25}, ZqRect{216, 5, 217, 25}));
    EXPECT_EQ(fixture.Kit().GetMenuWidget(), nullptr) << "without a panel menu and not customizable, no button";

    fixture.Kit().SetVisibleControlSets({2, 0});
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(111, -1, 0));
    EXPECT_THAT(fixture.Separators(), ElementsAre(ZqRect{105, 5, 106, 25})) << "the surplus one is hidden";
    std::vector<std::int32_t> visible;
    fixture.Kit().GetVisibleControlSets(visible);
    EXPECT_THAT(visible, ElementsAre(0, 2)) << "recorded in child order";
}

TEST(ControlSetHorzTest, AListThatNamesNoControlSetShowsOnlyWhatItNames)
{
    KitFixture fixture(Form::kRow, kThreeSets);
    fixture.Kit().SetVisibleControlSets({7, 0, -1});
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(0, -1, -1));
    fixture.Kit().LayoutControlSets({1, 9});
    EXPECT_THAT(fixture.Places(), ElementsAre(-1, 0, -1));
}

TEST(ControlSetHorzTest, TheLaidOutRowKeepsWhatWasChosenForALaterLayout)
{
    KitFixture fixture(Form::kRow, kThreeSets);
    fixture.Kit().SetVisibleControlSets({0, 2});
    // Another holder lays it out with a list of its own, which the visible list then records.
    fixture.Kit().LayoutControlSets({1});
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(0, -1, 111));
}

TEST(ControlSetHorzTest, APanelMenuGivesTheKitAButtonThatTheRowPlacesAtItsEnd)
{
    KitFixture fixture(Form::kRow, kThreeSets, "KitMenu");
    fixture.Kit().UpdateControlSets();
    IControlView* button = fixture.Kit().GetMenuWidget();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetFrame(), (ZqRect{336, 3, 360, 27})) << "14 after the last set, centred";
    EXPECT_EQ(fixture.KitView().GetFrame().Width(), 363);
    EXPECT_EQ(InterfacePtr<ITextControlData>(button)->GetString(), ZqString::Literal("KitMenu"));

    fixture.Kit().SetVisibleControlSets({});
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(-1, -1, -1));
    EXPECT_EQ(button->GetFrame().left, 363 + 14) << "nothing placed: from the kit's right edge";
}

TEST(ControlSetHorzTest, ACustomizableRowPutsItsItemsInThePanelMenuAndNoSeparatorBeforeItsButton)
{
    ApplicationMenus menus;
    KitFixture fixture(Form::kRow, {{100, 24, "A"}, {100, 24, ""}}, "KitMenu", true);
    ASSERT_TRUE(fixture.Kit().IsCustomizable());
    fixture.Kit().UpdateControlSets();
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Separators(), ElementsAre(ZqRect{105, 4, 106, 26})) << "one unit beyond the usual inset";
    int customizeItems = 0;
    menus.actions.AddAction({.id = kCustomizeKitAction, .name = u"Customize", .perform = [] {}});
    for (const ShownMenuItem& item : menus.menus.ShowMenu("KitMenu"))
        customizeItems += item.action == kCustomizeKitAction ? 1 : 0;
    EXPECT_EQ(customizeItems, 1) << "laid out twice, listed once";
}

TEST(ControlSetBaseTest, OnlyTheCustomizableProductWithANamedSetAmongTwoOffersCustomizing)
{
    EXPECT_FALSE(KitFixture(Form::kRow, kThreeSets, {}, false).Kit().IsCustomizable()) << "another product";
    EXPECT_FALSE(KitFixture(Form::kRow, {{100, 24, ""}, {100, 24, ""}}, {}, true).Kit().IsCustomizable());
    EXPECT_FALSE(KitFixture(Form::kRow, {{100, 24, "A"}}, {}, true).Kit().IsCustomizable());
    EXPECT_TRUE(KitFixture(Form::kRow, {{100, 24, "A"}, {100, 24, ""}}, {}, true).Kit().IsCustomizable());
}

TEST(ControlSetBaseTest, CountsAndFindsControlSetsAmongOtherChildren)
{
    KitFixture fixture(Form::kRow, {{100, 24, "A"}, {30, 24, "", false}, {100, 24, "B"}});
    EXPECT_EQ(fixture.Kit().GetNumControlSets(), 2);
    EXPECT_EQ(fixture.Kit().GetNthControlSet(1), fixture.ChildAt(2).get());
    const ExpectedAssertions expected{"control set with index 2 not found"};
    EXPECT_EQ(fixture.Kit().GetNthControlSet(2), nullptr);
}

TEST(ControlSetBaseTest, StreamsItsStateAndRefusesADamagedCount)
{
    KitFixture fixture(Form::kRow, kThreeSets);
    fixture.Kit().SetVisibleControlSets({2, 0});
    MemoryWriteStream written;
    fixture.Kit().ReadWrite(written);

    KitFixture other(Form::kRow, kThreeSets);
    MemoryReadStream read(written.GetBytes());
    other.Kit().ReadWrite(read);
    EXPECT_TRUE(read.IsGood());
    std::vector<std::int32_t> visible;
    other.Kit().GetVisibleControlSets(visible);
    EXPECT_THAT(visible, ElementsAre(2, 0));

    // The count sits after two flags and the empty menu name; replace it with a negative one and a huge one.
    const std::size_t countAt = written.GetBytes().size() - 3 * sizeof(std::int32_t);
    for (const std::int32_t count : {-1, 1 << 30, 3}) {
        std::string bytes = written.GetBytes();
        bytes.replace(countAt, sizeof count, reinterpret_cast<const char*>(&count), sizeof count);
        MemoryReadStream damaged(bytes);
        KitFixture target(Form::kRow, kThreeSets);
        target.Kit().ReadWrite(damaged);
        EXPECT_FALSE(damaged.IsGood()) << count;
        target.Kit().GetVisibleControlSets(visible);
        EXPECT_THAT(visible, ElementsAre(0, 1, 2)) << "kept as it was: " << count;
    }
}

TEST(ControlSetColumnTest, ColumnsStackTheListAndAlwaysShowAnUnnamedSet)
{
    const std::vector<Child> sets{{100, 24, "A"}, {100, 24, ""}, {60, 30, "C"}};
    for (const Form form : {Form::kColumn, Form::kTabPanel}) {
        KitFixture fixture(form, sets);
        fixture.Kit().SetVisibleControlSets({2, 0});
        fixture.Kit().UpdateControlSets();
        EXPECT_THAT(fixture.Places(), ElementsAre(76, 41, 0)) << "2 first, then 1 though unlisted, then 0";
        std::vector<std::int32_t> visible;
        fixture.Kit().GetVisibleControlSets(visible);
        EXPECT_THAT(visible, ElementsAre(0, 1, 2));
    }
    KitFixture centred(Form::kColumn, sets);
    centred.Kit().UpdateControlSets();
    EXPECT_EQ(centred.Kit().GetNthControlSet(2)->GetFrame().left, (400 - 60) * 0.5 - 1);
    KitFixture flush(Form::kTabPanel, sets);
    flush.Kit().UpdateControlSets();
    EXPECT_EQ(flush.Kit().GetNthControlSet(2)->GetFrame().left, 0);
}

TEST(ControlSetBaseTest, AListReadFromAStreamIsWhatTheNextLayoutShows)
{
    KitFixture saved(Form::kRow, kThreeSets);
    saved.Kit().SetVisibleControlSets({2, 0});
    MemoryWriteStream written;
    saved.Kit().ReadWrite(written);

    // A kit that was laid out and chosen for before it is read.
    KitFixture fixture(Form::kRow, kThreeSets);
    fixture.Kit().SetVisibleControlSets({1});
    fixture.Kit().UpdateControlSets();
    MemoryReadStream read(written.GetBytes());
    fixture.Kit().ReadWrite(read);
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(111, -1, 0));
}

TEST(ControlSetColumnTest, ColumnsLeaveOutEntriesThatNameNoControlSet)
{
    for (const Form form : {Form::kColumn, Form::kTabPanel}) {
        KitFixture fixture(form, kThreeSets);
        fixture.Kit().LayoutControlSets({7, 2, -1, 0});
        EXPECT_THAT(fixture.Places(), ElementsAre(35, -1, 0));
    }
}

TEST(ControlSetColumnTest, ATabPanelWithNothingToShowIsNoHigh)
{
    KitFixture fixture(Form::kTabPanel, {{100, 24, "A"}, {100, 24, "B"}});
    fixture.Kit().SetVisibleControlSets({});
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(-1, -1));
    EXPECT_EQ(fixture.KitView().GetFrame().Height(), 0);
    EXPECT_TRUE(fixture.Separators().empty());
}

} // namespace
