/*
 * Drives the UI Scaling and Touch Workspace panels, and the dialog that holds them together with
 * the Interface panel, through menus, keys and clicks. Three add-ins put test implementations on
 * the session, application and utility bosses, so that logged usage, cursor refreshes and the
 * presence of a touch workspace can be read or set through static members. Those statics outlive a
 * single test, so they are cleared in the fixture, zeroed just before use or put back by the base
 * destructor. As widgets exist for the tests only while OpenPanel runs its callback, stored
 * preferences are checked after it.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/window/Windows.h"
#include "plugin/workspaces/preferences/api/ITouchWorkspacePrefs.h"
#include "tests/plugin/workspaces/preferences_panel/PreferencesPanelFixture.h"
#include "tests/support/NotedUsage.h"
#include "tests/support/PumpMessages.h"

#include <gmock/gmock.h>

#include <map>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;

constexpr WidgetID kScaleSlider{137234};
constexpr WidgetID kCursorOption{137235};
constexpr WidgetID kBoundingBoxSlider{137236};
constexpr WidgetID kRestartNote{137237};
constexpr WidgetID kScaleValue{137254};
constexpr WidgetID kScaleRow{137233};
constexpr WidgetID kAutoSwitch{91354};
// A button of the Interface panel; finding it or not tells whether that panel is the one shown.
constexpr WidgetID kLightTheme{137222};

/// The usage log, which also keeps groups: each of their entries is noted as "GROUP CATEGORY/KEY/VALUE".
class GroupedUsage final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsEnabled() const override { return NotedUsage::enabled; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        // An event outside any group carries no number, which sets it apart from the group
        // entries.
        NotedUsage::events.push_back(std::string(category) + "/" + std::string(name) + "/" + std::string(value));
    }
    bool NewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                      std::int32_t& group, QK_GroupEvent&) override
    {
        // Numbers start at 1. The heading is kept under the number because AddToGroup is given
        // only the number and has to write the heading out again.
        group = ++groups_;
        opened_[group] = std::string(category) + ":" + std::string(subcategory) + ":" + std::string(subtype);
        return true;
    }
    bool AddToGroup(std::int32_t group, std::string_view key, std::string_view value, QK_GroupEvent&) override
    {
        // For group 1 this gives, for example, "1
        // UIScaling:UIScaling:UIScaling/CursorCheckboxChangeEvent/UnChecked". A number that was
        // never opened gets an empty heading and is still noted.
        NotedUsage::events.push_back(std::to_string(group) + " " + opened_[group] + "/" + std::string(key) + "/"
                                     + std::string(value));
        return true;
    }

private:
    // Counted in each object, so a new logger begins at 1 again, while the noted events are static
    // and stay until they are cleared.
    std::int32_t groups_ = 0;
    std::map<std::int32_t, std::string> opened_;
};

/// The application's cursors, which count how often they were asked to look again.
class CountingCursors final : public CZqUnknown<ICursorMgr> {
public:
    using CZqUnknown::CZqUnknown;

    std::int32_t RefreshCursor() override { return ++refreshes; }
    // Static, so a test can reach the count without finding the application's object; it has to be
    // zeroed before a count is begun.
    static inline std::int32_t refreshes = 0;

    // Everything from here on does nothing or gives a neutral answer, since the tests look only at
    // the refreshes.
    std::int32_t GetCurrentCursorId() const override { return 0; }
    CursorSpec GetCurrentCursor() const override { return {}; }
    void SetToolCursorProvider(ICursorProvider*) override { }
    void SetLockedState(bool) override { }
    CursorSpec GetSnapCursor(const CursorSpec& spec, std::int32_t) override { return spec; }
    void BeginModalCursor(const ModalCursorKey&, const CursorSpec&) override { }
    void BeginModalPointerCursor(const ModalCursorKey&) override { }
    void ChangeModalCursor(const ModalCursorKey&, const CursorSpec&) override { }
    void EndModalCursor(const ModalCursorKey&) override { }
    void BeginWaitCursor(const ModalCursorKey&) override { }
    void AnimateWaitCursor() override { }
    void AnimateWaitCursor(const ModalCursorKey&) override { }
    void EndWaitCursor(const ModalCursorKey&) override { }
    void SetCursor(ICursorProvider*, IControlView*, POINT, std::uint32_t) override { }
    ICursorProvider* GetUseToolCursorProvider() const override { return nullptr; }
    void HideCursor() override { }
    void UnhideCursor() override { }
    bool IsCursorHidden() const override { return false; }
    void BeginPointerCursor() override { }
    bool IsPointerCursorUp() const override { return false; }
    void EndPointerCursor() override { }
    void SuspendCursorChanges() override { }
    void Startup() override { }
    void Shutdown() override { }
    void PurgeCursorCaches() override { }
    void ObscureCursor() override { }
    void UnobscureCursor() override { }
    bool ModifiersAffectCursor(IControlView*) override { return false; }
    bool LocationAffectsCursor(IControlView*) override { return false; }
    bool ModifierStateChanged(std::uint32_t, std::uint32_t) const override { return false; }
    std::int32_t ResetLockedState() override { return 0; }
};

// These stand at namespace scope so that the implementations are in place before a test builds its
// session.
const AddIn kSessionUsage{kSessionBoss, {Implementation<GroupedUsage>()}};
const AddIn kApplicationCursors{kApplicationBoss, {Implementation<CountingCursors>()}};
const AddIn kTouchWorkspaceUtils{kUtilsBoss, {Implementation<TestTouchWSUtils>()}};

/// The UI Scaling and Touch Workspace panels as the user meets them: chosen from the menus over a window on the
/// offscreen display, at its scale of 1, and answered by clicks and keys.
class ScalingAndTouchPanelsTest : public PreferencesPanelTest {
protected:
    ScalingAndTouchPanelsTest()
    {
        // The base constructor has already started the session and the menus, so anything noted on
        // the way is dropped here and tests see only their own events.
        NotedUsage::events.clear();
        // As the host tells it at start-up.
        Scaling()->SetStepCount(5);
    }

    // Both preferences are fetched anew on each call, so a check after RestartSession reads the
    // new session and not the old one.
    static InterfacePtr<IUIScalingPrefs> Scaling() { return FromWorkspace<IUIScalingPrefs>(); }
    static InterfacePtr<ITouchWorkspacePrefs> Touch() { return FromWorkspace<ITouchWorkspacePrefs>(); }

    /// Presses the key on whatever has the focus.
    void Press(display::Key key, int times = 1)
    {
        // Messages are pumped after each press, so one step is handled before the next. With times
        // at 0 no key is pressed, which is how a panel is confirmed unchanged.
        for (int time = 0; time < times; ++time) {
            hands_.PressKey(key);
            hands_.ReleaseKey(key);
            Settle();
        }
    }

    /// From the UI Scaling panel, by the keys, up the list to the Interface panel and down to the Touch Workspace
    /// panel, changing something in each.
    void ChangeEveryPanel()
    {
        // The steps below count on starting at the UI Scaling panel with the slider focused, as it
        // is when the panel opens; two presses bring it to 2.0.
        EXPECT_TRUE(Widget(kScaleSlider));
        EXPECT_FALSE(Widget(kLightTheme)) << "only the chosen panel is shown";
        Press(display::Key::Right, 2);
        BackToTheList();
        Press(display::Key::Up);
        // A failure here leaves only this helper, and the calling test goes on to its own closing
        // click.
        ASSERT_TRUE(Widget(kLightTheme));
        EXPECT_FALSE(Widget(kScaleSlider));
        Click(kLightTheme);
        EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0) << "the theme applies at once";
        BackToTheList();
        // From Interface, the first entry, two steps down pass UI Scaling and reach Touch
        // Workspace.
        Press(display::Key::Down, 2);
        Click(kAutoSwitch);
    }

    /// The list of panels comes before the panel shown.
    void BackToTheList()
    {
        // One step back in the focus order reaches the list from the scale slider and from the
        // brightness buttons, the two places this is called from.
        hands_.PressChord(*display::ParseKeyChord("Shift+Tab"));
        Settle();
    }

    [[nodiscard]] ZqReal SliderValue(WidgetID widget) const
    {
        return InterfacePtr<IRealValueData>(Widget(widget).get())->GetValue();
    }

    [[nodiscard]] std::string Text(WidgetID widget) const
    {
        const InterfacePtr<ITextControlData> text(Widget(widget).get());
        // A widget without text data gives "(none)", so a comparison fails with a readable value.
        return text ? text->GetString().GetUTF8String() : std::string("(none)");
    }
};

constexpr char kUIScaling[] = "Edit > Preferences > UI Scaling";
constexpr char kTouchWorkspace[] = "Edit > Preferences > Touch Workspace";

TEST_F(ScalingAndTouchPanelsTest, ALargerScaleIsKeptAwaitingARestartAndOutlivesIt)
{
    OpenPanel(kUIScaling, [&] {
        EXPECT_FALSE(Widget(kRestartNote)->IsVisible()) << "the panel shows the running scale";
        // Five steps are the positions 0 to 4, so the maximum is the step count less one.
        EXPECT_DOUBLE_EQ(InterfacePtr<IRealValueData>(Widget(kScaleSlider).get())->GetMaximum(), 4.0);
        // The scale slider has the focus as the panel opens.
        // Beside the slider, the size it chooses.
        EXPECT_EQ(Text(kScaleValue), "100%");
        // Position 0 is 100% and position 2 is 150%; the text beside the slider follows before OK.
        Press(display::Key::Right, 2);
        EXPECT_DOUBLE_EQ(SliderValue(kScaleSlider), 2.0);
        EXPECT_EQ(Text(kScaleValue), "150%");
        EXPECT_TRUE(Widget(kRestartNote)->IsVisible());
        Click(WidgetID{kOKButtonWidgetID});
    });
    // OK stores the slider's position and not a percentage. The new size waits for a restart, and
    // the step count set at start-up is left as it was.
    EXPECT_DOUBLE_EQ(Scaling()->GetScaleSlider(), 2.0);
    EXPECT_TRUE(Scaling()->GetRestartPending());
    EXPECT_EQ(Scaling()->GetStepCount(), 5);

    // The position has to survive the restart, and the panel has to show it in both the slider and
    // the text.
    RestartSession();
    EXPECT_DOUBLE_EQ(Scaling()->GetScaleSlider(), 2.0);
    OpenPanel(kUIScaling, [&] {
        EXPECT_DOUBLE_EQ(SliderValue(kScaleSlider), 2.0);
        EXPECT_EQ(Text(kScaleValue), "150%");
        Click(WidgetID{kCancelButtonWidgetID});
    });
}

TEST_F(ScalingAndTouchPanelsTest, CancelChangesNothingAndLeavesNothingToUndo)
{
    OpenPanel(kUIScaling, [&] {
        Press(display::Key::Right, 3);
        Click(kCursorOption);
        Click(WidgetID{kCancelButtonWidgetID});
    });
    EXPECT_DOUBLE_EQ(Scaling()->GetScaleSlider(), 0.0);
    // The cursor option starts out true, so the click had turned it off and Cancel has to turn it
    // on again.
    EXPECT_TRUE(Scaling()->GetCursorOption());
    EXPECT_FALSE(Scaling()->GetRestartPending());
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
    // A cancelled panel logs no usage either, although two controls were changed.
    EXPECT_TRUE(NotedUsage::events.empty());
}

TEST_F(ScalingAndTouchPanelsTest, BackAtTheRunningScaleNeedsNoRestartAndTheOtherOptionsAreLogged)
{
    OpenPanel(kUIScaling, [&] {
        // The slider goes from 0 to 1 and back to 0, the running scale, so OK has no new size to
        // wait for.
        Press(display::Key::Right);
        Press(display::Key::Left);
        // Once moved, the note stays.
        EXPECT_TRUE(Widget(kRestartNote)->IsVisible());
        // Zeroed right before the click, because earlier steps may already have refreshed the
        // cursors.
        CountingCursors::refreshes = 0;
        Click(kCursorOption);
        EXPECT_EQ(CountingCursors::refreshes, 1) << "the cursors follow the option at once";
        Click(kBoundingBoxSlider);
        // The click focuses the slider and may move it, so Home sets a known start at 0 and two
        // presses give 2.0.
        Press(display::Key::Home);
        Press(display::Key::Right, 2);
        Click(WidgetID{kOKButtonWidgetID});
    });
    EXPECT_FALSE(Scaling()->GetRestartPending());
    EXPECT_FALSE(Scaling()->GetCursorOption());
    EXPECT_DOUBLE_EQ(Scaling()->GetBoundingBoxSlider(), 2.0);
    // Both entries share group 1, so one confirmation opens a single group. The bounding box
    // slider is logged as its position plus one, 2.0 as 3.000000, and the scale, back where it
    // began, is not logged.
    EXPECT_EQ(NotedUsage::events,
              (std::vector<std::string>{"1 UIScaling:UIScaling:UIScaling/CursorCheckboxChangeEvent/UnChecked",
                                        "1 UIScaling:UIScaling:UIScaling/BoundingBoxSliderChangeEvent/3.000000"}));
}

TEST_F(ScalingAndTouchPanelsTest, ANewSizeOffersOneRestartWhichRestartNowAsksOfTheHost)
{
    int restarts = 0;
    // Stands in for a real restart and only counts the requests. It holds a reference to a local,
    // so it is taken out again before the test ends.
    SetApplicationRestarter([&restarts] {
        ++restarts;
        return true;
    });
    std::vector<CAlert::Request> asked;
    std::int32_t answer = 2;
    // Answers the question without showing an alert. The answer is read by reference on each call,
    // so setting it later changes the button that is pressed: 2 is Later, 1 is Restart Now.
    const auto previous = CAlert::SetDialogPresenter([&](const CAlert::Request& request) {
        asked.push_back(request);
        return CAlert::Answer{.button = answer};
    });
    const auto chooseAndConfirm = [&](int steps) {
        OpenPanel(kUIScaling, [&] {
            Press(display::Key::Right, steps);
            Click(WidgetID{kOKButtonWidgetID});
        });
        // The restart is carried out as a scheduled command, so it happens here, after the dialog
        // has closed, and not during the click on OK.
        CmdUtils::ProcessScheduledCommands();
    };

    // Later keeps this run at its size, with the new one waiting.
    chooseAndConfirm(2);
    // The size is asserted first because the checks below index into the request.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].message.GetUTF8String(), "UIScalingRestartAlertString");
    ASSERT_EQ(asked[0].buttons.size(), 2u);
    EXPECT_EQ(asked[0].buttons[0].GetUTF8String(), "UIScalingRestartNowButtonString");
    // Buttons are numbered from 1 but stored from 0, so default button 1 is buttons[0], Restart
    // Now.
    EXPECT_EQ(asked[0].defaultButton, 1);
    EXPECT_EQ(asked[0].cancelButton, 2);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(Scaling()->GetRestartPending());

    // The same size waiting is not asked about again; another one is, and Restart Now restarts once it is processed.
    chooseAndConfirm(0);
    // The slider still stands at the waiting position 2, so OK brings no second question.
    EXPECT_EQ(asked.size(), 1u);
    answer = 1;
    // One press moves the slider from 2 to 3, a different size, so the question comes again and is
    // now answered with Restart Now.
    chooseAndConfirm(1);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(restarts, 1);
    EXPECT_FALSE(FromSession<IUndoHistory>()->GetUndoStepName(0, WorkspaceRef()).Contains(ZqString::Literal("Restart")))
        << "the restart is no step to undo";

    // The presenter and the restarter refer to this test's locals, so both have to be gone before
    // the test returns.
    CAlert::SetDialogPresenter(previous);
    SetApplicationRestarter(nullptr);
}

TEST_F(ScalingAndTouchPanelsTest, OneScaleStepDisablesTheScaleControls)
{
    Scaling()->SetStepCount(1);
    OpenPanel(kUIScaling, [&] {
        // With a single step there is nothing to choose: the row is disabled and the slider's
        // range shrinks to 0.0, while the bounding box slider stays usable.
        EXPECT_FALSE(Widget(kScaleRow)->IsEnabled());
        EXPECT_TRUE(Widget(kBoundingBoxSlider)->IsEnabled());
        EXPECT_DOUBLE_EQ(InterfacePtr<IRealValueData>(Widget(kScaleSlider).get())->GetMaximum(), 0.0);
        Click(WidgetID{kOKButtonWidgetID});
    });
    // OK with the row disabled must not change the step count.
    EXPECT_EQ(Scaling()->GetStepCount(), 1);
}

TEST_F(ScalingAndTouchPanelsTest, TheTouchPanelSetsAutoSwitchAndNeverTouchUsed)
{
    // Set to true beforehand, so it would show if OK reset it along with the auto-switch option.
    Touch()->SetTouchUsed(true);
    OpenPanel(kTouchWorkspace, [&] {
        EXPECT_TRUE(InterfacePtr<ITriStateControlData>(Widget(kAutoSwitch).get())->IsSelected());
        Click(kAutoSwitch);
        Click(WidgetID{kOKButtonWidgetID});
    });
    EXPECT_FALSE(Touch()->GetAutoSwitch());
    EXPECT_TRUE(Touch()->GetTouchUsed());
    RestartSession();
    EXPECT_FALSE(Touch()->GetAutoSwitch());
    OpenPanel(kTouchWorkspace, [&] {
        EXPECT_FALSE(InterfacePtr<ITriStateControlData>(Widget(kAutoSwitch).get())->IsSelected());
        Click(WidgetID{kCancelButtonWidgetID});
    });
}

TEST_F(ScalingAndTouchPanelsTest, WithoutATouchWorkspaceNeitherTheDialogNorTheMenusOfferItsPanel)
{
    // Collects the panel names as the dialog's list translates them. It reads the open dialog, so
    // it may be called only inside an OpenPanel callback.
    const auto listed = [&] {
        std::vector<std::string> names;
        const InterfacePtr<IStringRowsData> list(Widget(WidgetID{1545}).get());
        for (int32_t row = 0; row < list->Length(); ++row)
            names.push_back(list->GetString(row).Translated().GetUTF8String());
        return names;
    };
    OpenPanel(kUIScaling, [&] {
        EXPECT_THAT(listed(), ElementsAre("Interface", "UI Scaling", "Touch Workspace"));
        Click(WidgetID{kCancelButtonWidgetID});
    });

    // Changed before the restart, so that the new session's menus are built without a touch
    // workspace. The base destructor sets it back for the next test.
    TestTouchWSUtils::available = false;
    RestartSession();
    // Chosen directly, because OpenPanel itself expects the menu item to succeed.
    EXPECT_NE(menus_->menus.ChooseByTitles(kTouchWorkspace), kSuccess);
    OpenPanel(kUIScaling, [&] {
        EXPECT_THAT(listed(), ElementsAre("Interface", "UI Scaling"));
        // The keys go down the list no further than the panels it shows.
        Click(WidgetID{1545});
        // Two presses would reach a third entry if there were one; here they have to stop at UI
        // Scaling, the last of two.
        Press(display::Key::Down, 2);
        EXPECT_TRUE(Widget(kScaleSlider));
        EXPECT_FALSE(Widget(kAutoSwitch));
        Click(WidgetID{kOKButtonWidgetID});
    });
    // The touch panel was never shown, so OK must leave its preference at its starting value.
    EXPECT_TRUE(Touch()->GetAutoSwitch());
}

TEST_F(ScalingAndTouchPanelsTest, OneDialogHoldsEveryPanelAndOkAppliesThemAll)
{
    OpenPanel(kUIScaling, [&] {
        EXPECT_TRUE(Widget(kScaleSlider));
        EXPECT_FALSE(Widget(kLightTheme)) << "only the chosen panel is shown";
        // Ends on the Touch Workspace panel, so the OK that follows also has to apply the two
        // panels that are no longer shown.
        ChangeEveryPanel();
        Click(WidgetID{kOKButtonWidgetID});
    });
    EXPECT_DOUBLE_EQ(Scaling()->GetScaleSlider(), 2.0);
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0);
    EXPECT_FALSE(Touch()->GetAutoSwitch());
}

TEST_F(ScalingAndTouchPanelsTest, CancelPutsEveryPanelBack)
{
    OpenPanel(kUIScaling, [&] {
        ChangeEveryPanel();
        Click(WidgetID{kCancelButtonWidgetID});
    });
    EXPECT_DOUBLE_EQ(Scaling()->GetScaleSlider(), 0.0);
    // The theme had really gone to 1.0 while the dialog was open, so Cancel has to undo that live
    // change as well as drop the choices that were waiting for OK.
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.5);
    EXPECT_TRUE(Touch()->GetAutoSwitch());
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
}

} // namespace
