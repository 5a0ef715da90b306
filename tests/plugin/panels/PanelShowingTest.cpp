/*
 * Follows panels of a running PanelMgr through embedding, showing, hiding, covering, moving and
 * destruction, and checks the registry against what the Tarn library itself reports. The fixture's
 * Adopt registers a panel, and EntryOf and ActionOf lead from a widget number to its entry and
 * action. Add-ins put a usage log and a start screen on the session and utilities bosses; both
 * keep their state in static members, which the tests read and set directly. Several tests use
 * WhileTarnSends to run an action lookup in the middle of an operation, because that lookup may
 * sort the registry and move its entries.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/windows/window/Windows.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubHomeScreenUtils.h"

#include <functional>
#include <vector>

namespace {

using Type = PaletteRefType;

/// The session's usage log, as the test reads it.
class TestUsageLog final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsEnabled() const override { return true; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        events.push_back(std::string(category) + "/" + std::string(name) + "=" + std::string(value));
    }

    // Static, because the object model makes the log and the test holds no pointer to it. Events
    // outlive a test, so a test that compares them has to clear them first.
    static inline std::vector<std::string> events;
};

const AddIn kUsageLogOnSession{kSessionBoss, {Implementation<TestUsageLog>()}};

/// The start screen, shown until a panel is.
class TestHomeScreen final : public StubHomeScreenUtils {
public:
    using StubHomeScreenUtils::StubHomeScreenUtils;
    bool IsHomeScreenShown() const override { return shown; }
    void ShowHomeScreen(bool show) override { shown = show; }

    // Keeps its value from one test to the next; a test that depends on it sets it before acting.
    static inline bool shown = false;
};

const AddIn kHomeScreenOnUtils{kUtilsBoss, {Implementation<TestHomeScreen>()}};

TEST_F(PanelMgrTest, EmbedsEachKindOfPanelInAContainerOfItsOwn)
{
    Adopt(10, Type::kTabPanelContainer);
    Adopt(20, Type::kToolbar);
    Adopt(30, Type::kControlBar);

    const PanelEntry* tab = EntryOf(10);
    EXPECT_TRUE(PaletteRefUtils::IsTabPanelContainer(tab->container));
    EXPECT_EQ(PaletteRefUtils::GetParentOfPalette(tab->container), DefaultTabGroup())
        << "a cold start collects new tab panels in one tab group";
    EXPECT_TRUE(PaletteRefUtils::IsToolbar(EntryOf(20)->container));
    EXPECT_TRUE(PaletteRefUtils::IsControlBar(EntryOf(30)->container));
    for (const std::uint32_t widget : {10u, 20u, 30u}) {
        EXPECT_NE(EntryOf(widget)->wrapperWindow, nullptr) << widget;
        EXPECT_NE(EntryOf(widget)->wrapperUID, kInvalidUID) << widget;
        EXPECT_TRUE(Manager().IsPanelInstantiated(WidgetID{widget})) << widget;
    }
}

TEST_F(PanelMgrTest, EmbedsEachAdoptedPanelInItsOwnContainerWhenMakingItReordersTheRegistry)
{
    // Adopted in descending order, so the registry is out of action order and the lookup below has
    // something to sort. The sort then moves entries while AdoptPanel is still at work, and a
    // position remembered from before it would lead to another panel's wrapper.
    for (const std::uint32_t widget : {40u, 30u, 20u})
        Adopt(widget);
    // A window embedded in a container carries WS_CHILD, so a wrapper that was passed over shows
    // by lacking it.
    const auto isChild = [](HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) != 0; };
    const struct {
        Type type;
        TarnHostEventType added;
    } kinds[] = {{Type::kTabPanelContainer, TarnHostEvent_PaletteAdded},
                 {Type::kToolbar, TarnHostEvent_ToolbarAdded},
                 {Type::kControlBar, TarnHostEvent_ControlBarAdded}};
    for (const auto& [type, added] : kinds) {
        const std::uint32_t widget = 10 + std::uint32_t(type);
        {
            // An action lookup sorts a registry that is out of order.
            const WhileTarnSends meanwhile(WhileTarnSends::Workspace(), added,
                                           [&] { (void)Manager().HasPanelWithActionID(ActionID{1}); });
            Adopt(widget, type);
        }
        // Without this check the test could pass although the lookup never ran during the
        // adoption.
        ASSERT_TRUE(Manager().AreEntriesSorted()) << "the registry was reordered meanwhile";
        EXPECT_TRUE(isChild(EntryOf(widget)->wrapperWindow)) << "its own wrapper went into its container: " << widget;
    }
}

TEST_F(PanelMgrTest, ShowsAPanelBySelectingItsTabAndHidesItAgain)
{
    Adopt(10);
    Adopt(20);
    const PaletteRef group = DefaultTabGroup();
    TarnControlRef selected = nullptr;
    // Selects the other tab first; otherwise 10 might already be in front and ShowPanel would have
    // nothing to prove.
    TarnTabGroupChangeSelectedTabItem(group.control, EntryOf(20)->container.control);

    Manager().ShowPanel(ActionOf(10), true);
    TarnTabGroupGetSelectedTabItem(group.control, &selected);
    EXPECT_EQ(selected, EntryOf(10)->container.control);
    EXPECT_TRUE(Manager().IsPanelShown(ActionOf(10)));
    EXPECT_TRUE(Manager().IsPanelWithWidgetIDShown(WidgetID{10}));
    // Panel 20 is missing although its tab was selected above: that went straight to the library,
    // not through ShowPanel.
    EXPECT_EQ(Manager().GetOpenedPanels(), (std::set{WidgetID{10}}));

    Manager().HidePanelByActionID(ActionOf(10));
    EXPECT_FALSE(Manager().IsPanelShown(ActionOf(10)));
    EXPECT_EQ(Manager().GetVisiblePanelFromWidgetID(WidgetID{10}), nullptr);
}

TEST_F(PanelMgrTest, AShownPanelTakesThePlaceOfTheStartScreenUnlessPanelsAreBeingAdopted)
{
    Adopt(10);
    TestHomeScreen::shown = true;
    // While this flag is set, showing a panel must leave the start screen up. It is cleared again
    // before the second request, which is expected to take the screen down.
    SetAdoptingPanels(true);
    Manager().ShowPanel(ActionOf(10), false);
    SetAdoptingPanels(false);
    EXPECT_TRUE(TestHomeScreen::shown);

    Manager().ShowPanelByWidgetID(WidgetID{10}, false);
    EXPECT_FALSE(TestHomeScreen::shown);
}

constexpr auto kFieldPanelBoss = IdFromName<ClassID>("TestFieldPanelBoss");
// The node implementation is needed besides the view, since the test hands the text field over
// through IHostedWidgetNode.
const BossClass kFieldPanel{kFieldPanelBoss,
                            {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kTextRangeSelectionImpl}};

TEST_F(PanelMgrTest, AnActivatedExtensionPanelsTextFieldHasItsTextSelected)
{
    // The session's extension platform knows the panel of action 137330.
    const InterfacePtr<IControlView> panel(dataBase_->Instantiate(dataBase_->NewUID(kFieldPanelBoss)).get());
    panel->SetWidgetID(WidgetID{266});
    const auto field = lumoui::MakeRef<lumoui::controls::TextField>();
    field->SetBounds({0, 0, 200, 24});
    field->SetText(u"Prompt");
    InterfacePtr<IHostedWidgetNode>(panel)->SetNode(field);
    Manager().AdoptPanel(Type::kTabPanelContainer, panel, false, ZqString::Literal("Field"), ActionID{137330}, {}, 0, 0,
                         {}, {});

    Manager().ShowPanel(ActionID{137330}, false);
    // The second argument of ShowPanel decides: with false the panel appears and its text stays
    // unselected. The next call activates a panel that is already showing, and that is enough to
    // select the text.
    EXPECT_FALSE(field->GetModel().HasSelection()) << "shown, not activated";
    Manager().ShowPanel(ActionID{137330}, true);
    EXPECT_EQ(field->GetModel().SelectionStart(), 0u);
    // "Prompt" has six characters, so a selection of the whole text runs from 0 to 6.
    EXPECT_EQ(field->GetModel().SelectionEnd(), 6u);
}

TEST_F(PanelMgrTest, AHiddenPanelGivesUpTheKeyboardThatOneOfItsControlsHolds)
{
    Adopt(10);
    Adopt(20);
    Manager().ShowPanel(ActionOf(10), false);
    Manager().ShowPanel(ActionOf(20), false);
    lumoui::ui::UI_Node control;

    // The keyboard is in the other panel's window: hiding this one leaves it there.
    TestKeyFocus::holder = &control;
    // The holder says which control has the keyboard, the window says whose panel it is in. Hiding
    // a panel has to compare that window with its own wrapper before it releases anything.
    TestKeyFocus::window = EntryOf(20)->wrapperWindow;
    Manager().HidePanelByActionID(ActionOf(10));
    EXPECT_TRUE(TestKeyFocus::releases.empty());
    EXPECT_EQ(TestKeyFocus::holder, &control);

    Manager().HidePanelByActionID(ActionOf(20));
    // One release, with true for keeping the focus on the window; shutdown, by contrast, releases
    // with false.
    EXPECT_EQ(TestKeyFocus::releases, std::vector<bool>{true}) << "its window keeps the system's focus";
    EXPECT_EQ(TestKeyFocus::holder, nullptr);
}

TEST_F(PanelMgrTest, APanelAdoptedOnFirstUseIsMadeOnceWhenFirstNeededAndEmbeddedBeforeItShows)
{
    // Each way of needing a panel is tried on a panel of its own, as a panel that has been made
    // once can no longer show what makes it.
    const struct {
        const char* need;
        std::function<void(PanelMgr&, std::uint32_t)> ask;
    } needs[] = {
        {"shown", [](PanelMgr& panels, std::uint32_t widget) { panels.ShowPanel(ActionOf(widget), true); }},
        {"looked up",
         [](PanelMgr& panels, std::uint32_t widget) { (void)panels.GetPanelFromActionID(ActionOf(widget)); }},
        {"placed by a workspace",
         [](PanelMgr& panels, std::uint32_t widget) { (void)panels.RestorePanelByWidgetID(WidgetID{widget}); }},
    };
    std::uint32_t widget = 10;
    for (const auto& [need, ask] : needs) {
        SCOPED_TRACE(need);
        // Raised before use, so the rounds work with widgets 20, 30 and 40.
        widget += 10;
        int made = 0;
        std::vector<bool> shownWhenAdopted;
        // Both callbacks copy the widget number, because the loop adds 10 to its variable for the
        // next round; the counter and the list are captured by reference so that the checks below
        // see the changes.
        Manager().AdoptPanelOnFirstUse(
            WidgetID{widget}, true, ZqString::Literal("Later"), ActionOf(widget),
            [&, widget] {
                ++made;
                return MakePanel(widget);
            },
            [&, widget](IControlView& panel) {
                EXPECT_EQ(panel.GetWidgetID(), WidgetID{widget});
                // Runs inside the manager's call, when the entry already has its container. The
                // value noted is whether the palette was visible at that moment, and the length of
                // the list tells how often the callback ran.
                shownWhenAdopted.push_back(PaletteRefUtils::IsPaletteVisible(EntryOf(widget)->container));
            });

        // Registered and in the Window menu, but nothing is made, not even to answer or to be hidden.
        EXPECT_TRUE(Manager().HasPanelWithActionID(ActionOf(widget)));
        EXPECT_EQ(Manager().GetPanelName(ActionOf(widget)), ZqString::Literal("Later"));
        EXPECT_FALSE(Manager().IsPanelShown(ActionOf(widget)));
        // Hiding a panel that was never made must be harmless and must not make it just to hide
        // it.
        Manager().HidePanelByActionID(ActionOf(widget));
        EXPECT_FALSE(Manager().IsPanelInstantiated(WidgetID{widget}));
        EXPECT_EQ(made, 0);

        ask(Manager(), widget);
        // For the lookup and the restore this is the first request to show the panel; for all
        // three it is a second request, which must not run the factory again.
        Manager().ShowPanel(ActionOf(widget), true);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(shownWhenAdopted, std::vector<bool>{false}) << "heard of once, in its container, before it shows";
        ASSERT_TRUE(Manager().IsPanelInstantiated(WidgetID{widget}));
        EXPECT_TRUE(PaletteRefUtils::IsTabPanelContainer(EntryOf(widget)->container));
        EXPECT_NE(EntryOf(widget)->wrapperWindow, nullptr);
        EXPECT_NE(EntryOf(widget)->panelUID, kInvalidUID);
        EXPECT_TRUE(Manager().IsPanelShown(ActionOf(widget)));
    }
}

TEST_F(PanelMgrTest, AnswersNoMoreVisibilitiesThanItIsGivenRoomFor)
{
    Adopt(10);
    Manager().ShowPanel(ActionOf(10), false);
    const ActionID actions[] = {ActionOf(10), ActionOf(10), ActionID{5}};
    // Room for one answer to three questions. The first action is answered and the other two are
    // dropped.
    std::vector<bool> results(1);
    {
        const ExpectedAssertions expected{"needs 2 vectors of same size"};
        Manager().ArePanelsWithMenuIDMostlyVisible(actions, results);
    }
    EXPECT_EQ(results, std::vector<bool>{true});
    // A list of bits hides a write just past its end; one with no room at all does not.
    std::vector<bool> none;
    {
        const ExpectedAssertions expected{"needs 2 vectors of same size"};
        Manager().ArePanelsWithMenuIDMostlyVisible(actions, none);
    }
    EXPECT_TRUE(none.empty());
    EXPECT_TRUE(Manager().IsPanelWithMenuIDMostlyVisible(ActionOf(10)));
    // Action 5 belongs to no panel, which counts as not visible and raises no assertion.
    EXPECT_FALSE(Manager().IsPanelWithMenuIDMostlyVisible(ActionID{5}));
}

/// A floating dock of its own at `bounds` with one palette in it, stacked above those before it.
TarnControlRef CoverWithFloatingPalette(const TarnRect& bounds)
{
    TarnControlRef dock = nullptr, pane = nullptr, group = nullptr;
    TarnLeafControlRef palette = nullptr;
    EXPECT_EQ(TarnDockCreate(TarnDockLocation_Floating, 3, &dock), kTarnNoError);
    // Each level is created inside the one before it: the pane in the dock, the group in the pane,
    // the palette in the group.
    TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane);
    TarnTabGroupCreate(pane, nullptr, &group);
    const TarnSize size{200, 100}, minimum{50, 50}, none{};
    TarnPaletteCreate(group, 0, u"Cover", &minimum, &size, &none, &size, &size, nullptr, true, &palette);
    EXPECT_EQ(TarnWidgetChangeGlobalBounds(dock, &bounds), kTarnNoError);
    return dock;
}

TEST_F(PanelMgrTest, APanelWhosePaletteIsCoveredIsNotMostlyVisibleUntilItIsBroughtUp)
{
    Adopt(10);
    Manager().ShowPanel(ActionOf(10), false);
    // Climbs from the panel's palette to the outermost control below the workspace. The loop ends
    // when there is no parent or the parent is the workspace itself, so `dock` is then the
    // floating dock that holds the panel and can be placed as a whole.
    TarnControlRef dock = EntryOf(10)->container.control;
    for (TarnControlRef parent = nullptr;
         TarnWidgetGetParent(dock, &parent) == kTarnNoError && parent && parent != WhileTarnSends::Workspace();)
        dock = parent;
    const TarnRect bounds{300, 200, 260, 400};
    ASSERT_EQ(TarnWidgetChangeGlobalBounds(dock, &bounds), kTarnNoError);
    // Establishes that the panel counts as visible at these bounds, so that a later false can only
    // come from being covered.
    ASSERT_TRUE(Manager().IsPanelWithMenuIDMostlyVisible(ActionOf(10)));

    // More covered palettes than the first read has room for, the panel's last among them.
    for (int i = 0; i < 55; ++i)
        CoverWithFloatingPalette(bounds);
    // The 55 docks lie exactly over the panel. The panel is already open, so the call has to raise
    // its dock and not stop at finding the tab selected.
    Manager().ShowPanel(ActionOf(10), false);
    ASSERT_TRUE(Manager().IsPanelWithMenuIDMostlyVisible(ActionOf(10))) << "brought to the front";
    // One more dock on top at the same bounds covers the panel again, although its tab is still
    // the selected one.
    CoverWithFloatingPalette(bounds);
    std::vector<bool> results(2);
    const ActionID actions[] = {ActionOf(10), ActionID{5}};
    Manager().ArePanelsWithMenuIDMostlyVisible(actions, results);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    Manager().ShowPanel(ActionOf(10), false);
    EXPECT_TRUE(Manager().IsPanelWithMenuIDMostlyVisible(ActionOf(10)));
}

TEST_F(PanelMgrTest, MovesATabPanelIntoAnotherTabGroupOnly)
{
    const auto panel = Adopt(10);
    const PaletteRef container = EntryOf(10)->container;
    // The parent of the default tab group, which is a container one level too high to receive a
    // tab panel.
    const PaletteRef floating = PaletteRefUtils::GetParentOfPalette(DefaultTabGroup());
    TarnControlRef group = nullptr;
    // The second group is created in the same parent as the default one, so the move changes the
    // group and nothing above it.
    ASSERT_EQ(TarnTabGroupCreate(PaletteRefUtils::GetParentOfPalette(DefaultTabGroup()).control, nullptr, &group),
              kTarnNoError)
        << floating.IsValid();
    const PaletteRef destination{Type::kTabGroup, group};

    Manager().MovePanel(destination, panel);
    EXPECT_EQ(PaletteRefUtils::GetParentOfPalette(container), destination);
    EXPECT_EQ(EntryOf(10)->container, container) << "the palette itself moves";

    const ExpectedAssertions expected{"expecting a tab group"};
    // A destination that is no tab group raises the assertion and leaves the panel in the group it
    // was moved to before.
    Manager().MovePanel(floating, panel);
    EXPECT_EQ(PaletteRefUtils::GetParentOfPalette(container), destination);
}

TEST_F(PanelMgrTest, MovesABarsPanelIntoAnotherBarAndRemembersIt)
{
    const auto panel = Adopt(10, Type::kControlBar);
    const PaletteRef old = EntryOf(10)->container;
    TarnLeafControlRef bar = nullptr;
    ASSERT_EQ(TarnControlBarCreate(&bar), kTarnNoError);
    const PaletteRef destination{Type::kControlBar, bar};

    Manager().MovePanel(destination, panel);
    // A bar's panel changes its container, so the entry must be updated. A tab panel takes its
    // palette along and its entry stays as it was.
    EXPECT_EQ(EntryOf(10)->container, destination);
    EXPECT_FALSE(TarnIsControlBar(old.control)) << "the emptied bar goes";
    // The lookup from container to panel has to follow the move too, or events from the new bar
    // would find no panel.
    EXPECT_EQ(Manager().GetPanelFromPaletteContainer(destination), panel.get());
}

TEST_F(PanelMgrTest, DestroysAPanelWithItsPaletteAndItsWidgets)
{
    const auto keep = Adopt(10);
    const auto gone = Adopt(20);
    const auto last = Adopt(30);
    // The container and both UIDs are noted now, because the entry that leads to them is gone
    // after the destruction.
    const PaletteRef container = EntryOf(20)->container;
    const UID wrapper = EntryOf(20)->wrapperUID;
    const UID panelUID = GetUID(gone.get());
    // Puts the panel among the opened ones, so that the empty set below proves that destroying it
    // also takes it out of there.
    Manager().ShowPanel(ActionOf(20), false);

    Manager().DestroyPanel(panelUID);
    EXPECT_EQ(EntryOf(20), nullptr);
    EXPECT_EQ(Manager().GetPanelCount(), 2);
    EXPECT_EQ(Manager().GetEntries()[0].widgetID, WidgetID{10});
    EXPECT_EQ(Manager().GetEntries()[1].widgetID, WidgetID{30}) << "the others keep their order";
    EXPECT_FALSE(TarnIsPalette(container.control));
    EXPECT_FALSE(dataBase_->IsValidUID(wrapper));
    EXPECT_FALSE(dataBase_->IsValidUID(panelUID));
    EXPECT_TRUE(Manager().GetOpenedPanels().empty());

    // The UID is no longer valid, so a second request raises an assertion and destroys nothing
    // else.
    const ExpectedAssertions expected{"attempting to destroy invalid panel"};
    Manager().DestroyPanel(panelUID);
}

TEST_F(PanelMgrTest, DestroysThePanelAskedForWhenItsPalettesEndReordersTheRegistry)
{
    for (const std::uint32_t widget : {40u, 30u, 20u, 10u})
        Adopt(widget);
    // The order is 40, 30, 20, 10, with 30 at index 1. Once sorted it is 10, 20, 30, 40 and index
    // 1 holds 20, so a DestroyPanel that went on with its old index would remove the wrong panel.
    ASSERT_FALSE(Manager().AreEntriesSorted());
    const UID thirty = EntryOf(30)->panelUID;
    {
        // An action lookup sorts a registry that is out of order.
        const WhileTarnSends meanwhile(EntryOf(30)->container.control, TarnHostEvent_ObjectDestruct,
                                       [&] { (void)Manager().HasPanelWithActionID(ActionID{1}); });
        Manager().DestroyPanel(thirty);
    }
    EXPECT_TRUE(Manager().AreEntriesSorted()) << "the registry was reordered meanwhile";
    EXPECT_EQ(EntryOf(30), nullptr);
    for (const std::uint32_t widget : {10u, 20u, 40u})
        EXPECT_NE(EntryOf(widget), nullptr) << widget;
}

TEST_F(PanelMgrTest, ReportsTheNamedPanelsOpenedAndClosedThisSession)
{
    Adopt(10, Type::kTabPanelContainer, "Pages");
    Adopt(20, Type::kTabPanelContainer, "");
    Adopt(30, Type::kTabPanelContainer, "Layers");
    // Shown in the order 30, 20, 10, yet the report lists Pages (10) before Layers (30): the order
    // of showing does not matter.
    for (const std::uint32_t widget : {30u, 20u, 10u})
        Manager().ShowPanel(ActionOf(widget), false);
    Manager().RecordPanelClosed(EntryOf(30)->container);
    // No entry has this container, so nothing may be recorded as closed for it.
    Manager().RecordPanelClosed({Type::kTabPanelContainer, &display_});
    EXPECT_EQ(Manager().GetClosedPanels(), (std::set{WidgetID{30}}));

    // Adopting and showing may have logged events already; the comparison is to cover the report
    // alone.
    TestUsageLog::events.clear();
    // The panel with the empty name is left out of both the names and the count, which gives 2 and
    // not 3. Layers appears twice, since closing a panel does not undo that it was opened.
    Manager().ReportPanelUsage();
    EXPECT_EQ(TestUsageLog::events,
              (std::vector<std::string>{"PropertiesPanel/OpenedPanelName=Pages",
                                        "PropertiesPanel/OpenedPanelName=Layers", "PropertiesPanel/OpenedPanel=2",
                                        "PropertiesPanel/ClosedPanelName=Layers", "PropertiesPanel/ClosedPanel=1"}));
}

} // namespace
