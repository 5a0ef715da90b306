/*
 * Takes the panel manager through its starts and its shutdown. For a warm start, one manager
 * adopts panels, StartWarm writes its registry to memory, and the session's manager reads it and
 * starts up; the default tab group is cleared in between, as the first manager's panels have
 * filled it. The WarmStart fixture does this with four panels in its constructor, before a test
 * body runs. Other tests cover tab panels that wait as delayed records for the idle task or for
 * their first use, and the settings, docks and theme values that Startup puts in place.
 */
#include "hostlib/base/CookiesManager.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/streams/MemoryStreams.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/core/CustomSettings.h"
#include "platform/tarn/api/Library.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"
#include "plugin/panels/api/IPaletteFactory.h"
#include "plugin/panels/api/IPanelWrapperView.h"
#include "plugin/panels/manager/DelayedPanelCreator.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <cstdlib>
#include <functional>

namespace {

using Type = PaletteRefType;

/// Saves what `cold` registered and reads it into the session's manager, as the next start does.
void StartWarm(PanelMgr& cold, PanelMgr& warm)
{
    MemoryWriteStream saved;
    // ReadWrite serves both directions, and the stream decides which: a write stream saves the
    // registry and a read stream restores it.
    cold.ReadWrite(saved, kPanelMgrImpl);
    MemoryReadStream stream(saved.GetBytes());
    warm.ReadWrite(stream, kPanelMgrImpl);
    // A failure here leaves this helper only. The calling test goes on, with a manager that has
    // not been started.
    ASSERT_TRUE(warm.IsRestoredFromSaved());
    warm.Startup();
}

/// A palette that the workspace restore finishes; it can ask for panels itself meanwhile.
class Restoration final : public PaletteRestorationData {
public:
    // Without an action the object just counts. HandlePaletteRestore has to test for that, since
    // calling an empty std::function throws.
    explicit Restoration(std::function<void()> during = {})
        : during_(std::move(during))
    {
    }
    void HandlePaletteRestore(PaletteRefType) override
    {
        ++restored;
        if (during_)
            during_();
    }
    int restored = 0;

private:
    std::function<void()> during_;
};

class WarmStart : public PanelMgrTest {
protected:
    explicit WarmStart(bool everyPanel = false)
    {
        // Has to be set before StartWarm, which decides what is restored at once. The cookie
        // belongs to a shared instance, so the destructor clears it for the tests that follow.
        CookiesManager::GetInstance()->SetCookiePresent(kRestoreEveryPanelAtStartCookie, everyPanel);
        PanelMgr& cold = NextRun();
        const struct {
            std::uint32_t widget;
            Type type;
        } panels[] = {{10, Type::kTabPanelContainer},
                      {20, Type::kToolbar},
                      {30, Type::kControlBar},
                      {40, Type::kTabPanelContainer}};
        for (const auto& [widget, type] : panels) {
            // Kept in the order of the table, so made_[0] is panel 10 and made_[3] is panel 40.
            // Holding the views lets a test check that a restore returns the saved view and not a
            // new one.
            made_.push_back(MakePanel(widget));
            cold.AdoptPanel(type, made_.back(), false, ZqString::Literal("Saved"), ActionOf(widget), {}, 0, 0, {}, {});
        }
        // The tab panels adopted above went into this group; the next start must not take it for
        // its own.
        DefaultTabGroup() = {};
        StartWarm(cold, Manager());
    }

    ~WarmStart() override { CookiesManager::GetInstance()->SetCookiePresent(kRestoreEveryPanelAtStartCookie, false); }

    std::vector<InterfacePtr<IControlView>> made_;
};

// The cookie has to reach the base constructor, because the warm start is over by the time a test
// body runs.
class WarmStartOfEveryPanel : public WarmStart {
protected:
    WarmStartOfEveryPanel()
        : WarmStart(true)
    {
    }
};

TEST_F(WarmStartOfEveryPanel, RestoresTabPanelsAtOnceWithTheCookie)
{
    // Covers the tab panels 10 and 40 as well, which would otherwise wait for their first use.
    for (const std::uint32_t widget : {10u, 20u, 30u, 40u}) {
        EXPECT_TRUE(EntryOf(widget)->instance) << widget;
        EXPECT_TRUE(EntryOf(widget)->container.IsValid()) << widget;
    }
    EXPECT_TRUE(PaletteRefUtils::IsTabPanelContainer(EntryOf(40)->container));
}

TEST_F(WarmStart, RestoresBarsAtOnceAndTabPanelsOnFirstUse)
{
    EXPECT_TRUE(EntryOf(20)->instance);
    EXPECT_TRUE(PaletteRefUtils::IsToolbar(EntryOf(20)->container));
    EXPECT_TRUE(EntryOf(30)->instance);
    EXPECT_TRUE(PaletteRefUtils::IsControlBar(EntryOf(30)->container));
    EXPECT_FALSE(EntryOf(10)->instance);
    EXPECT_FALSE(EntryOf(40)->instance);

    // The lookup itself restores the panel, and it yields the very view that was saved.
    EXPECT_EQ(Manager().GetPanelFromWidgetID(WidgetID{10}), made_[0].get());
    EXPECT_TRUE(PaletteRefUtils::IsTabPanelContainer(EntryOf(10)->container));
    // Restoring one tab panel must not bring the other waiting ones along.
    EXPECT_FALSE(EntryOf(40)->instance);
}

TEST_F(PanelMgrTest, HandsTheLibraryBackTheTargetDisplayThatTheLastRunKept)
{
    PanelMgr& cold = NextRun();
    cold.AdoptPanel(Type::kToolbar, MakePanel(10), false, ZqString::Literal("Bar"), ActionOf(10), {}, 0, 0, {}, {});
    // Given as left, top, right and bottom, while the library answers with a width and a height:
    // 2100 - 1300 is 800 and 640 - 40 is 600.
    cold.SetLastTargetDisplay(ZqRect{1300, 40, 2100, 640});
    DefaultTabGroup() = {};
    StartWarm(cold, Manager());

    float left = 0, top = 0, width = 0, height = 0;
    TarnGetLastTargetDisplay(&left, &top, &width, &height);
    EXPECT_EQ((std::vector<float>{left, top, width, height}), (std::vector<float>{1300, 40, 800, 600}));
}

TEST_F(PanelMgrTest, APanelSavedBeforeItsFirstUseIsLeftToBeRegisteredAnew)
{
    PanelMgr& cold = NextRun();
    const auto made = MakePanel(10);
    cold.AdoptPanel(Type::kTabPanelContainer, made, false, ZqString::Literal("Made"), ActionOf(10), {}, 0, 0, {}, {});
    // What makes this panel is a function held in memory, which cannot be written to the stream,
    // and no view has been made that could be saved in its place.
    cold.AdoptPanelOnFirstUse(WidgetID{20}, true, ZqString::Literal("Later"), ActionOf(20),
                              [this] { return MakePanel(20); }, {});
    DefaultTabGroup() = {};
    StartWarm(cold, Manager());

    EXPECT_TRUE(EntryOf(10));
    EXPECT_FALSE(EntryOf(20)) << "it has nothing to be made again from; whoever registered it does so again";
    // The same registration as in the run before. It must be accepted as new and work as on a
    // first start.
    Manager().AdoptPanelOnFirstUse(WidgetID{20}, true, ZqString::Literal("Later"), ActionOf(20),
                                   [this] { return MakePanel(20); }, {});
    Manager().ShowPanel(ActionOf(20), true);
    EXPECT_TRUE(Manager().IsPanelInstantiated(WidgetID{20}));
}

TEST_F(PanelMgrTest, GivesARestoredPanelSavedBelowItsMinimumSizeThatSize)
{
    PanelMgr& cold = NextRun();
    const auto small = MakePanel(10, 5, 5);
    const auto large = MakePanel(20, 200, 300);
    cold.AdoptPanel(Type::kToolbar, small, false, ZqString::Literal("Small"), ActionOf(10), {}, 0, 0, {}, {});
    cold.AdoptPanel(Type::kToolbar, large, false, ZqString::Literal("Large"), ActionOf(20), {}, 0, 0, {}, {});
    DefaultTabGroup() = {};
    StartWarm(cold, Manager());

    // Saved at 5 by 5, the panel is raised to its minimum of 10 by 10. The second one is above
    // that and keeps its 200 by 300.
    EXPECT_EQ(EntryOf(10)->instance->GetFrame().Dimensions(), (ZqPoint{10, 10}));
    EXPECT_EQ(EntryOf(20)->instance->GetFrame().Dimensions(), (ZqPoint{200, 300}));
}

TEST_F(PanelMgrTest, PutsARestoredBarsPanelBackIntoItsWrapper)
{
    // A database opened afresh holds the panel and its wrapper, but the wrapper no longer holds the panel.
    PanelMgr& cold = NextRun();
    const auto panel = MakePanel(20);
    cold.AdoptPanel(Type::kToolbar, panel, false, ZqString::Literal("Tools"), ActionOf(20), {}, 0, 0, {}, {});
    const InterfacePtr<IWidgetParent> link(panel);
    // The wrapper is found through the panel's parent link, so it has to be fetched while the
    // panel still sits in it.
    const InterfacePtr<IPanelControlData> wrapper(link->GetParent());
    ASSERT_TRUE(wrapper);
    // Takes the panel out of the wrapper but leaves both in the database.
    wrapper->RemoveWidget(wrapper->GetIndex(panel.get()));
    DefaultTabGroup() = {};
    StartWarm(cold, Manager());

    // Index 0 means that the wrapper holds the panel again. The check after it follows the link
    // the other way, from the panel up to its wrapper.
    EXPECT_EQ(wrapper->GetIndex(panel.get()), 0);
    EXPECT_TRUE(link->QueryParent<IPanelWrapperView>()) << "the bar's panel is fitted through its wrapper";
}

TEST_F(PanelMgrTest, RestoresEachSavedBarOnceWhenRestoringOneReordersTheRegistry)
{
    // Saved while out of action order, as a registry is between an adoption and its next action lookup.
    PanelMgr& cold = NextRun();
    std::vector<InterfacePtr<IControlView>> panels;
    for (const auto& [widget, type] :
         {std::pair{40u, Type::kToolbar}, std::pair{30u, Type::kToolbar}, std::pair{20u, Type::kTabPanelContainer},
          std::pair{10u, Type::kTabPanelContainer}}) {
        panels.push_back(MakePanel(widget));
        cold.AdoptPanel(type, panels.back(), false, ZqString::Literal("Saved"), ActionOf(widget), {}, 0, 0, {}, {});
    }
    // The saved order is 40, 30, 20, 10 with the toolbars in front. Restoring 40 at index 0
    // triggers the sort to 10, 20, 30, 40; a loop that simply went on at index 1 would reach 30
    // and then come to 40 a second time.
    ASSERT_FALSE(cold.AreEntriesSorted());
    DefaultTabGroup() = {};
    std::int32_t toolbars = 0;
    {
        // An action lookup sorts a registry that is out of order.
        const WhileTarnSends meanwhile(WhileTarnSends::Workspace(), TarnHostEvent_ToolbarAdded, [&] {
            ++toolbars;
            (void)Manager().HasPanelWithActionID(ActionID{1});
        });
        StartWarm(cold, Manager());
    }
    EXPECT_TRUE(Manager().AreEntriesSorted()) << "the registry was reordered meanwhile";
    // One bar for each saved toolbar. A third would mean that a panel was restored twice, fewer
    // that one was skipped.
    EXPECT_EQ(toolbars, 2);
    EXPECT_TRUE(EntryOf(30)->instance);
    EXPECT_TRUE(EntryOf(40)->instance);
    EXPECT_FALSE(EntryOf(10)->instance);
}

TEST_F(PanelMgrTest, ForgetsSavedPanelsThatLiveInNoDatabaseSoThatTheyAreRegisteredAnew)
{
    PanelMgr& cold = NextRun();
    const auto kept = MakePanel(10);
    // Created outside the database, unlike the panels from MakePanel, so the next start has no
    // stored object to find it by.
    const auto loose = CreateObject<IControlView>(kTestPanelBoss);
    loose->SetWidgetID(WidgetID{20});
    cold.AdoptPanel(Type::kToolbar, kept, false, ZqString::Literal("Kept"), ActionOf(10), {}, 0, 0, {}, {});
    {
        // The loose view never got a frame, so adopting it raises this assertion. It is expected
        // here and not what the test is about.
        const ExpectedAssertions expected{"new panel bounds are 0,0"};
        cold.AdoptPanel(Type::kTabPanelContainer, loose, false, ZqString::Literal("Loose"), ActionOf(20), {}, 0, 0, {},
                        {});
    }
    DefaultTabGroup() = {};
    StartWarm(cold, Manager());

    EXPECT_TRUE(EntryOf(10)->instance);
    // The entry is dropped altogether and not kept as one that can never be made, so its owner can
    // register the panel again.
    EXPECT_EQ(EntryOf(20), nullptr);
    EXPECT_FALSE(Manager().HasPanelWithActionID(ActionOf(20)));
}

TEST_F(WarmStart, RefusesToCallAPanelRestoredThatCouldNotBe)
{
    // The entry stays registered, but the object it refers to is gone. The restore has to notice
    // this and answer false.
    dataBase_->DeleteUID(EntryOf(40)->panelUID);
    EXPECT_FALSE(Manager().RestorePanelByWidgetID(WidgetID{40}));
    EXPECT_FALSE(Manager().RestorePanelByWidgetID(WidgetID{99})) << "not registered";
    EXPECT_TRUE(Manager().RestorePanelByWidgetID(WidgetID{10}));
    EXPECT_TRUE(Manager().IsPanelInstantiated(WidgetID{10}));
}

TEST_F(WarmStart, AnswersANestedRestoreOfThePanelBeingRestoredAsRestored)
{
    std::vector<bool> nested;
    {
        // The callback asks for panel 10 while the outer call is still restoring it. A refusal
        // here would make the caller treat a panel as lost that is about to exist.
        const WhileTarnSends meanwhile(WhileTarnSends::Workspace(), TarnHostEvent_PaletteAdded,
                                       [&] { nested.push_back(Manager().RestorePanelByWidgetID(WidgetID{10})); });
        EXPECT_TRUE(Manager().RestorePanelByWidgetID(WidgetID{10}));
    }
    // If the callback never ran, the loop below would have nothing to check and would pass.
    ASSERT_FALSE(nested.empty()) << "the palette for the panel is added while it is restored";
    for (const bool answer : nested)
        EXPECT_TRUE(answer);
    EXPECT_TRUE(Manager().IsPanelInstantiated(WidgetID{10}));
    EXPECT_TRUE(PaletteRefUtils::IsTabPanelContainer(EntryOf(10)->container));
}

TEST_F(WarmStart, ShowsTheWaitingPanelAskedForWhenMakingItReordersTheRegistry)
{
    Adopt(5);
    // Panel 5 is appended behind the saved four: 10, 20, 30, 40, 5. After the sort 40 has moved
    // from index 3 to index 4 and index 3 holds 30, so ShowPanelByWidgetID must find its entry
    // again once the panel is made.
    ASSERT_FALSE(Manager().AreEntriesSorted());
    {
        // An action lookup sorts a registry that is out of order.
        const WhileTarnSends meanwhile(WhileTarnSends::Workspace(), TarnHostEvent_PaletteAdded,
                                       [&] { (void)Manager().HasPanelWithActionID(ActionID{1}); });
        Manager().ShowPanelByWidgetID(WidgetID{40}, false);
    }
    EXPECT_TRUE(Manager().AreEntriesSorted()) << "the registry was reordered meanwhile";
    // Exactly the panel asked for is noted as opened, not the one that took over its old place.
    EXPECT_EQ(Manager().GetOpenedPanels(), (std::set{WidgetID{40}}));
    EXPECT_TRUE(Manager().IsPanelInstantiated(WidgetID{40}));
    EXPECT_FALSE(Manager().IsPanelInstantiated(WidgetID{10}));
}

TEST_F(WarmStart, MakesWaitingTabPanelsInTheirSavedPalettesFromTheIdleTask)
{
    const auto records = FromSingleton<IDelayedPanelCreationData>(kPanelMgrBoss);
    const TarnControlRef group = MakeFloatingTabGroup().control;
    const TarnSize size{200, 300};
    TarnLeafControlRef placeholders[2] = {};
    // Empty palettes without a title stand for those of the saved workspace, so a title found
    // later must come from the restore.
    for (TarnLeafControlRef& placeholder : placeholders)
        TarnPaletteCreate(group, 0, u"", &size, &size, &size, &size, &size, nullptr, true, &placeholder);
    // Both records share one object, whose counter therefore reaches 2 when both panels are done.
    const auto restoration = std::make_shared<Restoration>();
    records->AddDelayedPanel(WidgetID{10}, {placeholders[0], restoration});
    records->AddDelayedPanel(WidgetID{40}, {placeholders[1], restoration});
    // One panel titles itself; the other is shown under its registered name.
    lumoui::IntrusivePtr<lumoui::controls::Label> label(new lumoui::controls::Label(u"Own title"));
    label->SetBounds({0, 0, 200, 300});
    // Panel 10 now has a label with a text of its own as its content, while panel 40 has nothing
    // but its registered name.
    InterfacePtr<IHostedWidgetNode>(made_[0])->SetNode(label);

    DelayedPanelCreator creator;
    int asked = 0;
    // The function passed in says when to stop, and here it does so the first time it is asked.
    // The result is the number of panels still waiting: one of two is left here, and the next
    // call, which has no such function, makes that one and returns 0.
    EXPECT_EQ(creator.CreateDelayedPanels([&asked] { return ++asked >= 1; }), 1) << "one panel per idle slice here";
    EXPECT_EQ(EntryOf(10)->container.control, placeholders[0]) << "the saved palette is used";
    EXPECT_FALSE(EntryOf(40)->instance);
    EXPECT_EQ(creator.CreateDelayedPanels({}), 0);
    EXPECT_EQ(EntryOf(40)->container.control, placeholders[1]);
    EXPECT_EQ(restoration->restored, 2);
    const std::u16string expected[] = {u"Own title", u"Saved"};
    for (int i = 0; i < 2; ++i) {
        const char16_t* title = nullptr;
        TarnPaletteGetTitle(placeholders[i], &title);
        EXPECT_EQ(std::u16string(title ? title : u""), expected[i]) << "a restored palette is named after its panel";
    }
    // Starts as true, so that the check fails if the library does not fill it in.
    bool suspended = true;
    TarnWorkspaceIsLayoutSuspended(&suspended);
    EXPECT_FALSE(suspended);
}

TEST_F(PanelMgrTest, ReportsADelayedPanelThatCouldNotBeMadeAsNotMade)
{
    const auto records = FromSingleton<IDelayedPanelCreationData>(kPanelMgrBoss);
    DelayedPanelCreator creator;
    // The variable's address serves as the leaf handle; its value plays no part.
    int leaf = 0;

    bool nested = false;
    // Runs while panel 99 is being made and asks for the same panel again. The inner request is
    // answered with true, although the outer one ends with false because no such panel is
    // registered.
    const auto restoration = std::make_shared<Restoration>([&] {
        nested = creator.CreateDelayedPanelInternal(WidgetID{99}, {&leaf, nullptr});
    });
    records->AddDelayedPanel(WidgetID{99}, {&leaf, restoration});
    {
        const ExpectedAssertions expected{"can't create the panel in the delayed mode"};
        EXPECT_FALSE(creator.CreateDelayedPanel(WidgetID{99})) << "no panel is registered under 99";
    }
    EXPECT_TRUE(nested) << "a request for the panel being made is not refused";
    // The record goes even after a failure, so the idle task does not try the same panel again and
    // again.
    EXPECT_EQ(records->GetDelayedPanelCount(), 0);
    EXPECT_FALSE(creator.CreateDelayedPanelForLeafControl(&leaf));
    bool suspended = true;
    TarnWorkspaceIsLayoutSuspended(&suspended);
    EXPECT_FALSE(suspended) << "layout is resumed all the same";
}

TEST_F(PanelMgrTest, KeepsOneDelayedRecordPerPanelAndEveryLeafItNamed)
{
    const auto records = FromSingleton<IDelayedPanelCreationData>(kPanelMgrBoss);
    int first = 0;
    int second = 0;
    records->AddDelayedPanel(WidgetID{7}, {&first});
    // The second call for panel 7 replaces the leaf on its record and adds no record. The first
    // leaf still leads to the panel, as the lookup below shows.
    records->AddDelayedPanel(WidgetID{7}, {&second});
    EXPECT_EQ(records->GetDelayedPanelCount(), 1);
    EXPECT_EQ(records->GetDelayedPanelLeafControl(WidgetID{7}), &second);
    WidgetID widget{};
    EXPECT_TRUE(records->GetDelayedPanelForLeafControl(&first, widget));
    EXPECT_EQ(widget, WidgetID{7});

    records->RemoveDelayedPanel(WidgetID{7});
    EXPECT_FALSE(records->IsDelayedLeafControl(&second));
    // With the record gone, removing it once more raises an assertion.
    const ExpectedAssertions expected{"couldnt find entry for panel"};
    records->RemoveDelayedPanel(WidgetID{7});
}

TEST_F(PanelMgrTest, IdleTaskWaitsForModalStatesAndGoesWhenNothingWaits)
{
    const InterfacePtr<IIdleTask> task(&Manager(), kDelayedPanelIdleTaskIID);
    ASSERT_TRUE(task);
    EXPECT_STREQ(task->TaskName(), "DelayedPanelCreationIdleTask");
    // The two flags are treated differently: 0x04 puts the task off until the flags change, 0x10
    // for 5000.
    EXPECT_EQ(task->RunTask(0x04, {}), IIdleTask::kOnFlagChange);
    EXPECT_EQ(task->RunTask(0x10, {}), 5000u);
    // With no flag set, a callback that answers true puts the task off by 5000 as well.
    EXPECT_EQ(task->RunTask(0, [] { return true; }), 5000u);
    // Nothing holds the task back and no record waits, so it asks not to be called again.
    EXPECT_EQ(task->RunTask(0, {}), IIdleTask::kEndOfTime);
}

TEST_F(PanelMgrTest, StartsUpWithTheFourDocksAndAnEmptyDefaultGroup)
{
    const CreationParameters left{Type::kDock, std::int32_t(PaletteRefUtils::DockLocation::kLeft)};
    // One of the four docks exists before the start. Startup has to find it and create the missing
    // ones only, which the comparison of the left dock below confirms.
    const PaletteRef existing = MakePalette(Type::kDock, {}, &left);
    Manager().Startup();
    for (const auto location : {PaletteRefUtils::DockLocation::kTop, PaletteRefUtils::DockLocation::kBottom,
                                PaletteRefUtils::DockLocation::kLeft, PaletteRefUtils::DockLocation::kRight})
        EXPECT_TRUE(PaletteRefUtils::FindDockByLocation(location).IsValid()) << int(location);
    EXPECT_EQ(PaletteRefUtils::FindDockByLocation(PaletteRefUtils::DockLocation::kLeft), existing);
    EXPECT_FALSE(Manager().IsStartingUp());
    // No panel was adopted, so there is nothing yet that needs a default group.
    EXPECT_FALSE(DefaultTabGroup().IsValid());
}

TEST_F(PanelMgrTest, CentresTheHiddenPaletteOfTheDefaultGroupOnTheScreenOnceStartedUp)
{
    Adopt(10);
    const PaletteRef floating = PaletteRefUtils::GetParentOfPalette(DefaultTabGroup());
    // Moves the palette well away from the centre, so that Startup has to place it.
    PaletteRefUtils::SetPalettePosition(floating, 5, 5);
    Manager().Startup();

    MONITORINFO screen{};
    ASSERT_TRUE(GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &screen));
    const RECT placed = PaletteRefUtils::GetOpticalPaletteBounds(floating);
    ASSERT_GT(placed.right - placed.left, 0);
    // Compares the sums of opposite edges, which are twice the centres, so nothing is halved or
    // rounded. On a work area from 0 to 1920, a palette from 810 to 1110 gives 1920 on both sides;
    // one 301 wide, from 809 to 1110, gives 1919, which the tolerance of 1 allows.
    EXPECT_LE(std::abs((placed.left + placed.right) - (screen.rcWork.left + screen.rcWork.right)), 1);
    EXPECT_LE(std::abs((placed.top + placed.bottom) - (screen.rcWork.top + screen.rcWork.bottom)), 1);
    // Placing the palette must not show it.
    EXPECT_FALSE(PaletteRefUtils::IsPaletteVisible(PaletteRefUtils::GetParentOfPalette(EntryOf(10)->container)));
}

TEST_F(PanelMgrTest, StartsUpWithTheFrameworksSettingsOfTheApplicationAndModalDialogsWithoutCloseBoxes)
{
    auto* settings = lumocore::config::CustomSettings::Get();
    // The settings are shared by the process. They are emptied first, so that the values found
    // come from Startup, and again at the end for the tests that follow.
    settings->Clear();
    Manager().Startup();

    using namespace lumocore::config;
    const std::pair<std::string_view, bool> expected[] = {
        {kShowCloseBoxOnModalDialogsSetting, false},
        {kAllowKeyboardTypeaheadForNoneditablePopupsSetting, true},
        {kLegacyFontDependentBaselineCalculationSetting, true},
        {kLoseFocusFromZekTextEditOnPremouse, false},
        {kResetPopupCloseTimerAndPopupWindowOnParentChangeSetting, true},
    };
    for (const auto& [name, value] : expected) {
        SCOPED_TRACE(std::string(name));
        const auto& held = settings->FindOrAddCustomSetting(lumocore::utility::ImmutableString(name));
        // The setting is a variant, and std::get would throw if it held another type.
        ASSERT_TRUE(std::holds_alternative<bool>(held));
        EXPECT_EQ(std::get<bool>(held), value);
    }
    auto root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    const DialogWindow modal(nullptr, u"Replace?", root);
    // On Windows the close box of a title bar depends on WS_SYSMENU, so its absence shows that the
    // dialog followed the setting.
    EXPECT_EQ(GetWindowLongPtrW(modal.GetWindow(), GWL_STYLE) & WS_SYSMENU, 0);
    settings->Clear();
}

TEST_F(PanelMgrTest, StartsUpWithTheDrawerAndDockingPreferencesInTheThemeWhereItHasThem)
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    ASSERT_TRUE(preferences);
    preferences->SetDrawers(true);
    preferences->SetEnableFloatingPresentationDocking(true);
    // Gives the theme this switch with the opposite value, so a true afterwards can only come from
    // the preference.
    TarnThemeChangeBoolean("bool:use.persistent.drawer", false);
    // The second switch must be missing beforehand, or the test could not tell that Startup left
    // it out.
    ASSERT_FALSE(TarnThemeHasBoolean("bool:documents.floating.group-default"));

    Manager().Startup();
    bool drawers = false;
    TarnThemeGetBoolean("bool:use.persistent.drawer", &drawers);
    EXPECT_TRUE(drawers);
    EXPECT_FALSE(TarnThemeHasBoolean("bool:documents.floating.group-default"))
        << "a switch the theme lacks is not added";
}

TEST_F(PanelMgrTest, HandsThePaletteLibraryEveryTextItShowsInTheApplicationsLanguage)
{
    SetTarnThemeStrings();
    const auto strings = TarnThemeStrings();
    ASSERT_EQ(strings.size(), 26U);
    // The first and the last entry are checked besides the count, so a table that lost or gained a
    // line at either end is noticed.
    EXPECT_STREQ(strings.front().first, "string:contextmenu.group.close");
    EXPECT_STREQ(strings.back().first, "string:windowchrome.restore.tooltip");
    for (const auto& [stringID, key] : strings) {
        const std::u16string shown = tarn::Library::Get().theme().String(stringID);
        EXPECT_FALSE(shown.empty()) << stringID;
        // A key without a translation would be shown as the key itself.
        EXPECT_NE(shown, ZqString::Literal(key).GetWideString()) << stringID << " has no translation";
    }
    EXPECT_EQ(tarn::Library::Get().theme().String("string:application.name"), u"Tessary");
    EXPECT_EQ(tarn::Library::Get().theme().String("string:contextmenu.document.closeothers"), u"Close Others");
}

TEST_F(PanelMgrTest, ShutsDownAnEmptyRegistry)
{
    Manager().Startup();
    Manager().Shutdown();
    EXPECT_TRUE(Manager().IsDisabled());
    EXPECT_EQ(Manager().GetPanelCount(), 0);
}

TEST_F(PanelMgrTest, ShutdownTakesTheKeyboardFromWhateverHoldsIt)
{
    Manager().Startup();
    lumoui::ui::UI_Node control;
    TestKeyFocus::holder = &control;
    Manager().Shutdown();
    // One release, with false: the window gives up the focus too, whereas hiding a single panel
    // releases with true.
    EXPECT_EQ(TestKeyFocus::releases, std::vector<bool>{false}) << "released once, window and all";
    EXPECT_EQ(TestKeyFocus::holder, nullptr);
}

TEST_F(PanelMgrTest, ShutdownStopsReleasingAHolderThatKeepsTheKeyboard)
{
    Manager().Startup();
    lumoui::ui::UI_Node control;
    TestKeyFocus::holder = &control;
    // This holder stays in place after being asked to let go. Shutdown must ask once and carry on;
    // a loop that waited for the holder to vanish would never end.
    TestKeyFocus::stubborn = true;
    Manager().Shutdown();
    EXPECT_EQ(TestKeyFocus::releases, std::vector<bool>{false});
    EXPECT_TRUE(Manager().IsDisabled());
}

TEST_F(PanelMgrTest, AnswersNothingAfterShutdownAndSavesInActionOrder)
{
    Manager().Startup();
    // Adopted in descending order, so the sorted registry found after the shutdown is the work of
    // the shutdown or of the calls after it.
    for (const std::uint32_t widget : {50u, 40u, 30u, 20u, 10u})
        Adopt(widget);
    // The handle is read before the shutdown, after which the entries are checked to have lost
    // their views and windows.
    const PaletteRef palette = EntryOf(10)->container;
    Manager().Shutdown();
    EXPECT_FALSE(TarnIsPalette(palette.control)) << "the palettes' panes go with the panels";

    EXPECT_EQ(Manager().GetPanelFromWidgetID(WidgetID{10}), nullptr);
    // The entry outlives the shutdown without its view, since the registry is still to be saved.
    EXPECT_TRUE(Manager().HasPanelEntryForWidgetID(WidgetID{10}));
    // Must be ignored: the panel is neither made again nor noted as opened.
    Manager().ShowPanel(ActionOf(10), true);
    EXPECT_TRUE(Manager().GetOpenedPanels().empty());
    EXPECT_TRUE(Manager().AreEntriesSorted());
    EXPECT_EQ(Manager().GetEntries().front().widgetID, WidgetID{10});
    for (const PanelEntry& entry : Manager().GetEntries()) {
        EXPECT_FALSE(entry.instance);
        EXPECT_EQ(entry.wrapperWindow, nullptr);
    }
}

} // namespace
