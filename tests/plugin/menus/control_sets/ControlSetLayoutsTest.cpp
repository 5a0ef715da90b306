/*
 * Lays out kits of control sets as rows, columns and tab panels and checks the resulting frames,
 * separators, menu rows and stream contents. A kit test builds a KitFixture, may give it a list
 * through SetVisibleControlSets or LayoutControlSets, and reads the places back by child, with -1
 * for a hidden set. UpdateControlSets lays out the list that was chosen last. RowPlan, which
 * decides what fits in a row, is also tested alone, without a view. The stub panel manager and
 * panel utilities record the kits' requests in globals, which have to be cleared before a kit is
 * measured.
 */
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/tools/ToolMarkers.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "plugin/menus/control_sets/RowPlan.h"
#include "plugin/panels/api/IKit.h"
#include "plugin/utilities/panel_utilities/api/IPalettePanelUtils.h"
#include "tests/plugin/menus/control_sets/KitFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubPanelMgr.h"

#include <gmock/gmock.h>

namespace {

using namespace control_set_tests;
using testing::ElementsAre;

// With gaps of 11 between them, a row places these at 0, 111 and 222, and a column, where each is
// 24 high, at 0, 35 and 70.
const std::vector<Child> kThreeSets{{100, 24, "A"}, {100, 24, "B"}, {100, 24, "C"}};

/// What the kits asked of the panel manager and the panel utilities.
std::vector<IControlView*> gFitted;
// One entry for each ResizePanelBy call, in call order. The views are plain pointers and may only
// be compared while the fixture they belong to is alive.
std::vector<std::pair<IControlView*, ZqPoint>> gResized;

class FittingPanels final : public StubPanelMgr {
public:
    using StubPanelMgr::StubPanelMgr;
    void FitPaletteToPanel(IControlView* panel) override { gFitted.push_back(panel); }
};

// Only ResizePanelBy does anything here. The other overrides complete the interface with empty
// results, failures or the argument handed back, so a kit that came to depend on one of them would
// need a real answer from this class.
class ResizingPanelUtils final : public CZqUnknown<IPalettePanelUtils> {
public:
    using CZqUnknown::CZqUnknown;
    std::uint32_t GetTabGroupPanelCount(IControlView*) override { return 0; }
    InterfacePtr<ICommand> CreateDestroyPanelCmd(UID) override { return {}; }
    ErrorCode DestroyPanel(UID) override { return kFailure; }
    InterfacePtr<ICommand> CreateHidePanelCmd(UID) override { return {}; }
    ErrorCode HidePanel(UID) override { return kFailure; }
    InterfacePtr<IPanelControlData> QueryPanelControlData(WidgetID) override { return {}; }
    InterfacePtr<IPanelControlData> QueryPanelContainer(WidgetID) override { return {}; }
    void StepPanelDetail(WidgetID) override { }
    ZqString GetCurrentOptionString(WidgetID) override { return {}; }
    WidgetID FindVisibleListWidget(IPanelControlData*, std::int32_t*) override { return {}; }
    WidgetID FindVisibleListWidgetInPanel(WidgetID, std::int32_t*) override { return {}; }
    void ShowHideOptions(WidgetID) override { }
    RECT& GetMaxDocumentWindowBBox(RECT& bounds) override { return bounds; }
    void ResizePanelBy(IControlView* view, ZqPoint delta) override { gResized.emplace_back(view, delta); }
};

/// A panel shown in one of its layouts.
class TestKits final : public CZqUnknown<IKit> {
public:
    using CZqUnknown::CZqUnknown;
    std::int32_t GetActiveKit() const override { return gActiveKit; }
    void SetActiveKit(std::int32_t) override { }
    // Only the active layout exists, and GetKitCount and GetNthKit agree with that. SetActiveKit
    // changes nothing; a test picks the layout through gActiveKit.
    bool HasKit(std::int32_t kit) const override { return kit == gActiveKit; }
    ZqRect GetKitFrame(std::int32_t) const override { return {}; }
    bool IsKitResizable(std::int32_t) const override { return false; }
    std::int32_t GetKitCount() const override { return 1; }
    std::int32_t GetNthKit(std::int32_t) const override { return gActiveKit; }

    // Static, so that a test can choose the layout without reaching the instance inside the panel.
    // The value carries over from one case to the next, so it is set again before each fixture is
    // built.
    static inline std::int32_t gActiveKit = 0;
};

constexpr auto kKitsPanel = IdFromName<ClassID>("ControlSetTestKitsPanel");
const BossClass kKitsPanelClass{kKitsPanel, kPanelWidgetBoss, {Implementation<TestKits>()}};
const BossClass kPanelsClass{kPanelMgrBoss, {Implementation<FittingPanels>()}};

/// This program's session is a restricted one; the row kits' refit depends on it.
class RestrictedSession final : public CZqUnknown<IRestrictedUIMarker> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool VetoesToolClass(ClassID) const override { return false; }
};
const AddIn kRestrictedSession{kSessionBoss, {Implementation<RestrictedSession>()}};
// Both add-ins are objects at namespace scope, so the restricted session and the recording
// utilities are there for every test in this program, not just for the one that reads gResized.
const AddIn kResizingOnUtils{kUtilsBoss, {Implementation<ResizingPanelUtils>()}};

// A set fits when its right edge, plus the 11 kept free behind it unless it is the last, stays
// within the width. In the first case the second set ends at 211 and needs 222, while the third
// would end at 322, beyond 300. In the next case the set 50 wide would end at 272 if it took that
// place, yet it hides because the one before it did.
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
        // With a button of 24 the room to keep behind a set is 24 + 11 = 35. The second set would
        // end at 211 and need 246, one more than the 245 given, so it hides. A button that is
        // itself listed is exempt: it runs from 111 to 135 although the width is 120.
        const RowPlan plan = RowPlan::Make(each.input);
        EXPECT_EQ(plan.left, each.left) << each.what;
        // The end is the right edge of whatever was placed last, plus the margin if there is one:
        // 116 + 100 + 5 = 221 in the case with margins.
        EXPECT_EQ(plan.end, each.end) << each.what;
    }
}

TEST(ControlSetHorzTest, ShowsTheListInItsOrderHidesTheRestAndSeparatesThem)
{
    KitFixture fixture(Form::kRow, kThreeSets);
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(0, 111, 222)) << "no palette: room for all";
    EXPECT_EQ(fixture.KitView().GetFrame().Width(), 322);
    // A separator is one unit wide and starts 5 units into the gap behind a set: 100 + 5 = 105 and
    // 211 + 5 = 216.
    EXPECT_THAT(fixture.Separators(), ElementsAre(ZqRect{105, 5, 106, 25}, ZqRect{216, 5, 217, 25}));
    EXPECT_EQ(fixture.Kit().GetMenuWidget(), nullptr) << "without a panel menu and not customizable, no button";

    fixture.Kit().SetVisibleControlSets({2, 0});
    fixture.Kit().UpdateControlSets();
    // The list gives the order from left to right, while the places are given by child: set 2
    // comes first at 0, set 0 follows at 111 and set 1 is hidden.
    EXPECT_THAT(fixture.Places(), ElementsAre(111, -1, 0));
    EXPECT_THAT(fixture.Separators(), ElementsAre(ZqRect{105, 5, 106, 25})) << "the surplus one is hidden";
    std::vector<std::int32_t> visible;
    // It is the layout that changes the order. A kit that has not been laid out still returns the
    // list as it was given, which the stream test below relies on.
    fixture.Kit().GetVisibleControlSets(visible);
    EXPECT_THAT(visible, ElementsAre(0, 2)) << "recorded in child order";
}

TEST(ControlSetHorzTest, AListThatNamesNoControlSetShowsOnlyWhatItNames)
{
    KitFixture fixture(Form::kRow, kThreeSets);
    // Neither 7 nor -1 is an index of the three sets. Such entries are skipped without leaving a
    // gap, so set 0 still starts at 0.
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
    // Goes back to {0, 2}, not to the {1} that the layout in between recorded. The kit therefore
    // has to keep the chosen list apart from the recorded one.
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
    // The button starts at 322 + 14 = 336 and ends at 360, and the kit keeps 3 more units behind
    // it.
    EXPECT_EQ(fixture.KitView().GetFrame().Width(), 363);
    EXPECT_EQ(InterfacePtr<ITextControlData>(button)->GetString(), ZqString::Literal("KitMenu"));

    fixture.Kit().SetVisibleControlSets({});
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(-1, -1, -1));
    // This depends on the layout before it, which left the kit 363 wide. With no set to follow,
    // the button starts 14 beyond that edge, at 377.
    EXPECT_EQ(button->GetFrame().left, 363 + 14) << "nothing placed: from the kit's right edge";
}

TEST(ControlSetHorzTest, ACustomizableRowPutsItsItemsInThePanelMenuAndNoSeparatorBeforeItsButton)
{
    // Declared before the fixture, so that the menus exist while the kit adds its item and are
    // destroyed after the kit.
    ApplicationMenus menus;
    KitFixture fixture(Form::kRow, {{100, 24, "A"}, {100, 24, ""}}, "KitMenu", true);
    ASSERT_TRUE(fixture.Kit().IsCustomizable());
    fixture.Kit().UpdateControlSets();
    fixture.Kit().UpdateControlSets();
    // Two sets give one separator; one in front of the button would appear here as a second frame.
    EXPECT_THAT(fixture.Separators(), ElementsAre(ZqRect{105, 4, 106, 26})) << "one unit beyond the usual inset";
    int customizeItems = 0;
    menus.actions.AddAction({.id = kCustomizeKitAction, .name = u"Customize", .perform = [] {}});
    for (const ShownMenuItem& item : menus.menus.ShowMenu("KitMenu"))
        customizeItems += item.action == kCustomizeKitAction ? 1 : 0;
    EXPECT_EQ(customizeItems, 1) << "laid out twice, listed once";
}

/// The panel menu as shown: the kinds of its rows, "-" for a separator, the action's number otherwise.
std::vector<std::string> MenuRows(ApplicationMenus& menus, const std::string& path)
{
    std::vector<std::string> rows;
    for (const ShownMenuItem& item : menus.menus.ShowMenu(path))
        rows.push_back(item.kind == ShownMenuItem::Kind::kSeparator ? "-" : std::to_string(ToNumber(item.action)));
    return rows;
}

TEST(ControlSetBaseTest, TheCustomizeItemAndItsSeparatorComeAndGoTogether)
{
    constexpr ActionID kOther{4711};
    constexpr ActionID kLater{4712};
    const struct {
        const char* menu;
        // The rows while the kit is customizable: 4711 is the item put there beforehand and 470
        // the customize item. The first menu gets a separator ahead of it and the second does not,
        // so taking the item away has to work for both.
        std::vector<std::string> customizable;
    } cases[] = {
        {"KitMenu", {"4711", "-", "470"}},
        {".CustomizeKitMenu", {"4711", "470"}},
    };
    for (const auto& each : cases) {
        ApplicationMenus menus;
        for (const ActionID action : {kCustomizeKitAction, kOther, kLater})
            menus.actions.AddAction({.id = action, .name = u"Item", .perform = [] {}});
        (void)menus.menus.AddMenuItem(kOther, each.menu, 10);
        KitFixture fixture(Form::kRow, {{100, 24, "A"}, {100, 24, ""}}, each.menu, true);
        fixture.Kit().UpdateControlSets();
        fixture.Kit().UpdateControlSets();
        EXPECT_EQ(MenuRows(menus, each.menu), each.customizable) << each.menu << ": laid out twice, listed once";

        // Another product: the kit is no longer customizable, and a later item shows no stale separator before it.
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
        (void)menus.menus.AddMenuItem(kLater, each.menu, 10000);
        // The next layout is what takes the item away. Since 4712 was put at 10000 to come last, a
        // separator left behind would stand between the two remaining rows and show.
        fixture.Kit().UpdateControlSets();
        EXPECT_EQ(MenuRows(menus, each.menu), (std::vector<std::string>{"4711", "4712"})) << each.menu;
    }
}

TEST(ControlSetBaseTest, OnlyTheCustomizableProductWithANamedSetAmongTwoOffersCustomizing)
{
    // Each of the three refusals lacks one thing: the product, a name, a second set. The last line
    // has all of them, and one named set out of two is enough.
    EXPECT_FALSE(KitFixture(Form::kRow, kThreeSets, {}, false).Kit().IsCustomizable()) << "another product";
    EXPECT_FALSE(KitFixture(Form::kRow, {{100, 24, ""}, {100, 24, ""}}, {}, true).Kit().IsCustomizable());
    EXPECT_FALSE(KitFixture(Form::kRow, {{100, 24, "A"}}, {}, true).Kit().IsCustomizable());
    EXPECT_TRUE(KitFixture(Form::kRow, {{100, 24, "A"}, {100, 24, ""}}, {}, true).Kit().IsCustomizable());
}

TEST(ControlSetBaseTest, CountsAndFindsControlSetsAmongOtherChildren)
{
    KitFixture fixture(Form::kRow, {{100, 24, "A"}, {30, 24, "", false}, {100, 24, "B"}});
    EXPECT_EQ(fixture.Kit().GetNumControlSets(), 2);
    // The index counts control sets, not children. Child 1 is marked as something else, so control
    // set 1 is child 2.
    EXPECT_EQ(fixture.Kit().GetNthControlSet(1), fixture.ChildAt(2).get());
    // Has to be in place before the call that asserts. Index 2 is one past the last control set,
    // and the caller gets null in addition to the assertion.
    const ExpectedAssertions expected{"control set with index 2 not found"};
    EXPECT_EQ(fixture.Kit().GetNthControlSet(2), nullptr);
}

TEST(ControlSetBaseTest, StreamsItsStateAndRefusesADamagedCount)
{
    KitFixture fixture(Form::kRow, kThreeSets);
    fixture.Kit().SetVisibleControlSets({2, 0});
    MemoryWriteStream written;
    // ReadWrite serves both directions, depending on the stream it is given. This kit was never
    // laid out, so it writes its list in the order chosen, {2, 0}.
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
    // The stream ends with the count and its two indices, 3 * 4 = 12 bytes, which is how countAt
    // is found. A count of 3 looks plausible but asks for one index more than the stream holds.
    for (const std::int32_t count : {-1, 1 << 30, 3}) {
        std::string bytes = written.GetBytes();
        bytes.replace(countAt, sizeof count, reinterpret_cast<const char*>(&count), sizeof count);
        MemoryReadStream damaged(bytes);
        KitFixture target(Form::kRow, kThreeSets);
        target.Kit().ReadWrite(damaged);
        EXPECT_FALSE(damaged.IsGood()) << count;
        target.Kit().GetVisibleControlSets(visible);
        // A new kit lists all its sets, so {0, 1, 2} shows that a refused read leaves the old list
        // whole instead of storing part of the new one.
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
        // Set 2 is 30 high, so set 1 starts at 30 + 11 = 41 and set 0 at 41 + 24 + 11 = 76.
        // Leaving an unnamed set out of the list does not hide it, and the layout records it as
        // visible too.
        EXPECT_THAT(fixture.Places(), ElementsAre(76, 41, 0)) << "2 first, then 1 though unlisted, then 0";
        std::vector<std::int32_t> visible;
        fixture.Kit().GetVisibleControlSets(visible);
        EXPECT_THAT(visible, ElementsAre(0, 1, 2));
    }
    KitFixture centred(Form::kColumn, sets);
    centred.Kit().UpdateControlSets();
    // A column centres a set in a width of 400, less one unit: 340 * 0.5 - 1 = 169. A tab panel
    // puts it at the left edge instead.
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
    // Gives the kit a chosen list and, through the layout, a recorded one. Reading has to replace
    // the chosen list, because that is what UpdateControlSets lays out; otherwise set 1 alone
    // would show again.
    fixture.Kit().SetVisibleControlSets({1});
    fixture.Kit().UpdateControlSets();
    MemoryReadStream read(written.GetBytes());
    fixture.Kit().ReadWrite(read);
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(111, -1, 0));
}

TEST(ControlSetLayoutTest, AKitThatAsksForMarginsKeepsFiveUnitsAtEitherEnd)
{
    const struct {
        Form form;
        std::vector<double> places;
        double end;
    } cases[] = {
        {Form::kRow, {5, 116, 227}, 332},
        {Form::kColumn, {5, 40, 75}, 104},
        {Form::kTabPanel, {5, 40, 75}, 104},
    };
    for (const auto& each : cases) {
        KitFixture fixture(each.form, kThreeSets);
        const InterfacePtr<IKitMarginFlag> margins(&fixture.Kit());
        ASSERT_TRUE(margins) << "every kit view carries the flag";
        EXPECT_FALSE(margins->HasMargins()) << "a kit has none until asked";
        // Has to come before the layout, which applies the margins. In the row the last set ends
        // at 227 + 100 = 327 and the margin makes 332; in the other two forms it ends at 75 + 24 =
        // 99, which makes 104.
        margins->SetHasMargins(true);
        fixture.Kit().UpdateControlSets();
        EXPECT_EQ(fixture.Places(), each.places) << int(each.form);
        const ZqRect kit = fixture.KitView().GetFrame();
        EXPECT_EQ(each.form == Form::kRow ? kit.Width() : kit.Height(), each.end) << int(each.form);
    }
}

TEST(ControlSetLayoutTest, BarsAndWideColumnsRefitTheirPaletteAndATabPanelReportsItsChangeOfHeight)
{
    // A column refits in the wide vertical layout but not in the horizontal one, a row in both but
    // not in a tab panel, and a tab panel in neither of its cases. The tab panel reports its
    // height instead: two sets need 24 + 11 + 24 = 59 where the kit had 30, so it grows by 29, and
    // an empty list takes away all 30.
    const struct {
        Form form;
        std::int32_t activeKit;
        std::vector<int> list;
        std::size_t fits;
        std::vector<ZqReal> heightChanges;
    } cases[] = {
        {Form::kColumn, IKit::kVerticalWideKit, {0, 1}, 1, {}},
        {Form::kColumn, IKit::kHorizontalKit, {0, 1}, 0, {}},
        {Form::kRow, IKit::kVerticalWideKit, {0, 1}, 1, {}},
        {Form::kRow, IKit::kHorizontalKit, {0, 1}, 1, {}},
        {Form::kRow, IKit::kTabPanelKit, {0, 1}, 0, {}},
        {Form::kTabPanel, IKit::kVerticalWideKit, {0, 1}, 0, {59 - 30}},
        {Form::kTabPanel, IKit::kTabPanelKit, {}, 0, {-30}},
    };
    for (const auto& each : cases) {
        TestKits::gActiveKit = each.activeKit;
        // The records are shared by all cases and still point at views of the previous fixture, so
        // they are emptied before the next one is built. Otherwise the counts would add up from
        // case to case.
        gFitted.clear();
        gResized.clear();
        KitFixture fixture(each.form, kThreeSets, kKitsPanel);
        fixture.Kit().SetVisibleControlSets({each.list.begin(), each.list.end()});
        fixture.Kit().UpdateControlSets();
        EXPECT_EQ(gFitted.size(), each.fits) << int(each.form) << " in kit " << each.activeKit;
        for (IControlView* fitted : gFitted)
            EXPECT_EQ(fitted, &fixture.Holder()) << "the panel above the kit";
        std::vector<ZqReal> changes;
        for (const auto& [view, delta] : gResized) {
            EXPECT_EQ(view, &fixture.KitView());
            EXPECT_EQ(delta.x, 0);
            changes.push_back(delta.y);
        }
        EXPECT_EQ(changes, each.heightChanges) << int(each.form) << " in kit " << each.activeKit;
    }
}

TEST(ControlSetColumnTest, ColumnsLeaveOutEntriesThatNameNoControlSet)
{
    for (const Form form : {Form::kColumn, Form::kTabPanel}) {
        KitFixture fixture(form, kThreeSets);
        // The entries 7 and -1 take no room, so set 2 starts at 0 and set 0 at 24 + 11 = 35. Set 1
        // is named and unlisted, so it hides.
        fixture.Kit().LayoutControlSets({7, 2, -1, 0});
        EXPECT_THAT(fixture.Places(), ElementsAre(35, -1, 0));
    }
}

TEST(ControlSetColumnTest, ATabPanelWithNothingToShowIsNoHigh)
{
    // Both sets need a name here. An unnamed one would show despite the empty list, and the height
    // would not come to 0.
    KitFixture fixture(Form::kTabPanel, {{100, 24, "A"}, {100, 24, "B"}});
    fixture.Kit().SetVisibleControlSets({});
    fixture.Kit().UpdateControlSets();
    EXPECT_THAT(fixture.Places(), ElementsAre(-1, -1));
    EXPECT_EQ(fixture.KitView().GetFrame().Height(), 0);
    EXPECT_TRUE(fixture.Separators().empty());
}

} // namespace
