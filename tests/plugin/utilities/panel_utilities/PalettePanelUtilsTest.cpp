/*
 * Exercises the palette helpers: scheduled hide and destroy commands, panel containers, tab group
 * counts, detail level options, resizing and the search for a visible list. Panels come from the
 * fixture or are built here from small bosses that join real widget implementations with test
 * doubles. Many helpers look a panel up by widget ID and give an empty result unless it is shown,
 * so tests show panels before they ask. Commands take effect only when the scheduled ones are
 * processed.
 */
#include "plugin/utilities/panel_utilities/api/IPalettePanelUtils.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/control_data/IListWidgetData.h"
#include "hostlib/widgets/panels/IPanelDetailLevel.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

/// A panel with as many detail levels as it is told.
class TestDetailLevels final : public CZqUnknown<IPanelDetailLevel> {
public:
    using CZqUnknown::CZqUnknown;
    // Wraps at the count: with two levels 0, 1, 0, with three 0, 1, 2, 0.
    void StepDetailLevel() override { level_ = (level_ + 1) % count; }
    [[nodiscard]] std::int32_t GetDetailLevel() const override { return level_; }
    void SetDetailLevel(std::int32_t level) override { level_ = level; }
    [[nodiscard]] std::int32_t GetDetailLevelCount() const override { return count; }

    // Shared by all panels of this kind, so a test that changes it has to put it back.
    static inline std::int32_t count = 2;

private:
    std::int32_t level_ = 0;
};

const auto kLevelsPanelBoss = IdFromName<ClassID>("LevelsPanelBoss");
// The real view, node, parent and panel data let the panel manager adopt this boss like any other
// panel; the test implementation adds the detail levels.
const BossClass kLevelsPanel{kLevelsPanelBoss,
                             {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl,
                              Implementation<TestDetailLevels>()}};

/// List data that only counts its suspensions, so that a list needs no rows.
class TestListData final : public CZqUnknown<IListWidgetData> {
public:
    using CZqUnknown::CZqUnknown;
    // Counts depth, so nested suspensions need as many resumes before updates run again.
    void SuspendUpdates(bool suspend) override { depth_ += suspend ? 1 : -1; }
    [[nodiscard]] bool AreUpdatesSuspended() const override { return depth_ > 0; }
    [[nodiscard]] std::vector<std::u16string>* GetPendingRows() override { return nullptr; }

private:
    std::int32_t depth_ = 0;
};

const auto kListBoss = IdFromName<ClassID>("PanelUtilsListBoss");
const BossClass kList{kListBoss,
                      {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, Implementation<TestListData>()}};

class PalettePanelUtilsTest : public PanelMgrTest {
protected:
    /// A list with that widget id, added to the end of the parent.
    InterfacePtr<IControlView> AddList(IControlView& parent, std::uint32_t widget)
    {
        // The list is made in the fixture's database under a new UID, then gets its ID and node
        // before the parent takes it in.
        const InterfacePtr<IControlView> list(dataBase_->Instantiate(dataBase_->NewUID(kListBoss)).get());
        list->SetWidgetID(WidgetID{widget});
        lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
        node->SetBounds({0, 0, 80, 40});
        InterfacePtr<IHostedWidgetNode>(list)->SetNode(node);
        InterfacePtr<IPanelControlData>(&parent)->AddWidget(list);
        return list;
    }

    /// A shown panel with detail levels, under widget id 30.
    InterfacePtr<IControlView> AdoptWithLevels()
    {
        const InterfacePtr<IControlView> panel(dataBase_->Instantiate(dataBase_->NewUID(kLevelsPanelBoss)).get());
        panel->SetWidgetID(WidgetID{30});
        lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
        node->SetBounds({0, 0, 200, 300});
        InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
        Manager().AdoptPanel(PaletteRefType::kTabPanelContainer, panel, true, ZqString::Literal("Levels"), ActionOf(30),
                             {}, 0, 0, {}, {});
        // Shown at once, because the option helpers give nothing for a hidden panel.
        Manager().ShowPanel(ActionOf(30), false);
        return panel;
    }

    Utils<IPalettePanelUtils> utils_;
};

TEST_F(PalettePanelUtilsTest, HidesAndDestroysPanelsByScheduledCommands)
{
    ASSERT_TRUE(utils_);
    const auto panel = Adopt(10);
    Manager().ShowPanel(ActionOf(10), false);
    const UID uid = GetUIDRef(panel.get()).GetUID();

    EXPECT_EQ(utils_->HidePanel(uid), kSuccess);
    EXPECT_TRUE(Manager().IsPanelShown(ActionOf(10))) << "only scheduled";
    // Carries out the pending hide. Before this the panel is still shown, even though HidePanel()
    // has already answered kSuccess.
    CmdUtils::ProcessScheduledCommands();
    EXPECT_FALSE(Manager().IsPanelShown(ActionOf(10)));

    // A hidden panel still exists under its UID, so it can be destroyed without being shown again.
    EXPECT_EQ(utils_->DestroyPanel(uid), kSuccess);
    CmdUtils::ProcessScheduledCommands();
    EXPECT_FALSE(Manager().HasPanelWithActionID(ActionOf(10)));
}

TEST_F(PalettePanelUtilsTest, ACommandForNoPanelIsReportedAndStillMade)
{
    // The texts stand in the order of the calls below. An invalid UID is reported, yet a command
    // object still comes back.
    const ExpectedAssertions expected{"CreateDestroyPanelCmd - panelUID is invalid",
                                      "CreateHidePanelCmd - panelUID is invalid"};
    EXPECT_TRUE(utils_->CreateDestroyPanelCmd(kInvalidUID));
    EXPECT_TRUE(utils_->CreateHidePanelCmd(kInvalidUID));
}

// The container is the panel's wrapper in its palette: searched through, it gives the panel itself, shown or not.
TEST_F(PalettePanelUtilsTest, APanelsContainerIsWhatCarriesItInItsPalette)
{
    const auto panel = Adopt(10);
    AddList(*panel, 11);
    // The first pass asks while the panel is hidden, the second after it is shown; the container
    // must be found in both.
    for (const bool shown : {false, true}) {
        if (shown)
            Manager().ShowPanel(ActionOf(10), false);
        const auto container = utils_->QueryPanelContainer(WidgetID{10});
        ASSERT_TRUE(container) << shown;
        EXPECT_TRUE(IsSameBoss(container->FindWidget(WidgetID{10}, kSearchAllLevels).get(), panel.get())) << shown;
        EXPECT_TRUE(container->FindWidget(WidgetID{11}, kSearchAllLevels)) << "the panel's own widgets lie below it";
        EXPECT_FALSE(IsSameBoss(container.get(), panel.get())) << "not the panel itself";
    }
    EXPECT_FALSE(utils_->QueryPanelContainer(WidgetID{99})) << "no panel has that id";
    // Widget 11 does exist, inside panel 10, so this shows that the lookup goes by panels and not
    // by widgets at large.
    EXPECT_FALSE(utils_->QueryPanelContainer(WidgetID{11})) << "a widget in a panel is no panel";
}

TEST_F(PalettePanelUtilsTest, CountsThePanelsOfATabGroup)
{
    const auto panel = Adopt(10);
    EXPECT_EQ(utils_->GetTabGroupPanelCount(panel), 1U);
    EXPECT_EQ(utils_->GetTabGroupPanelCount(nullptr), 0U);
    // A toolbar stands in no tab group.
    EXPECT_EQ(utils_->GetTabGroupPanelCount(Adopt(20, PaletteRefType::kToolbar)), 0U);
}

TEST_F(PalettePanelUtilsTest, TogglesTheOptionsOfAPanelWithTwoDetailLevels)
{
    AdoptWithLevels();
    const WidgetID widget{30};
    EXPECT_TRUE(utils_->QueryPanelControlData(widget));
    // A new panel is at level 0, which offers "Show Options"; level 1 offers "Hide Options".
    EXPECT_EQ(utils_->GetCurrentOptionString(widget), ZqString("Show Options"));
    utils_->ShowHideOptions(widget);
    EXPECT_EQ(utils_->GetCurrentOptionString(widget), ZqString("Hide Options"));
    // Steps from level 1 back to 0, as the count is 2.
    utils_->StepPanelDetail(widget);
    EXPECT_EQ(utils_->GetCurrentOptionString(widget), ZqString("Show Options"));

    // A panel that is not shown, or has no levels, has no options.
    Manager().HidePanelByActionID(ActionOf(30));
    EXPECT_FALSE(utils_->QueryPanelControlData(widget));
    EXPECT_TRUE(utils_->GetCurrentOptionString(widget).IsEmpty());
    Adopt(10);
    Manager().ShowPanel(ActionOf(10), false);
    // Panel 10 is shown but has no detail level interface, so its text is empty for another reason
    // than that of panel 30.
    EXPECT_TRUE(utils_->GetCurrentOptionString(WidgetID{10}).IsEmpty());
}

TEST_F(PalettePanelUtilsTest, APanelWithMoreThanTwoLevelsIsReported)
{
    TestDetailLevels::count = 3;
    AdoptWithLevels();
    const WidgetID widget{30};
    utils_->StepPanelDetail(widget);
    // Two steps lead from level 0 to level 2, beyond the two levels the option text can describe.
    utils_->StepPanelDetail(widget);
    {
        // The expectation has a block of its own, so the report is tied to this call and not to
        // the next one.
        const ExpectedAssertions expected{"more than 2 detail levels"};
        EXPECT_EQ(utils_->GetCurrentOptionString(widget), ZqString("Hide Options"));
    }
    {
        const ExpectedAssertions expected{"more than 2 detail levels"};
        utils_->ShowHideOptions(widget);
    }
    // A plain step from level 2 would wrap to 0 and offer "Show Options"; the text shows that the
    // panel did not end up there.
    EXPECT_EQ(utils_->GetCurrentOptionString(widget), ZqString("Hide Options"));
    // Later tests count on two levels, where a second step returns to level 0.
    TestDetailLevels::count = 2;
}

TEST_F(PalettePanelUtilsTest, AViewOutsideAPaletteGrowsByTheDelta)
{
    // The view is not adopted into a palette, so its own frame changes: 100 + 20 = 120 wide and 50
    // + 10 = 60 high.
    const auto view = MakePanel(40, 100, 50);
    utils_->ResizePanelBy(view, {20, 10});
    EXPECT_EQ(view->GetFrame().Width(), 120);
    EXPECT_EQ(view->GetFrame().Height(), 60);
}

TEST_F(PalettePanelUtilsTest, FindsTheFirstVisibleListDepthFirst)
{
    // Panel 50: a hidden list 51, a sub-panel 52 holding the suspended list 53, then the list 54.
    const auto panel = Adopt(50);
    Manager().ShowPanel(ActionOf(50), false);
    AddList(*panel, 51)->Hide();
    const auto inner = MakePanel(52);
    InterfacePtr<IPanelControlData>(panel)->AddWidget(inner);
    // Depth 1 makes AreUpdatesSuspended() true, which the search reports through its value.
    InterfacePtr<IListWidgetData>(AddList(*inner, 53))->SuspendUpdates(true);
    AddList(*panel, 54);

    // Neither 0 nor 1, so a value the search failed to write would show.
    std::int32_t value = -1;
    // List 51 is skipped as hidden, then sub-panel 52 is entered before its sibling 54 is looked
    // at, so 53 comes first, with value 1 for its suspended updates.
    EXPECT_EQ(utils_->FindVisibleListWidgetInPanel(WidgetID{50}, &value), WidgetID{53});
    EXPECT_EQ(value, 1);
    // Hiding the sub-panel takes list 53 out of the search, though 53 itself was not hidden.
    inner->Hide();
    EXPECT_EQ(utils_->FindVisibleListWidgetInPanel(WidgetID{50}, &value), WidgetID{54});
    EXPECT_EQ(value, 0);
    // The value pointer may be null when the caller only wants the ID.
    EXPECT_EQ(utils_->FindVisibleListWidget(InterfacePtr<IPanelControlData>(panel).get(), nullptr), WidgetID{54});

    // No panel, or one that is not shown, gives none.
    EXPECT_EQ(utils_->FindVisibleListWidget(nullptr, &value), WidgetID{0});
    // Set back to -1 so that the 0 below must have been written by the call, even though no list
    // was found.
    value = -1;
    Manager().HidePanelByActionID(ActionOf(50));
    EXPECT_EQ(utils_->FindVisibleListWidgetInPanel(WidgetID{50}, &value), WidgetID{0});
    EXPECT_EQ(value, 0);
}

} // namespace
