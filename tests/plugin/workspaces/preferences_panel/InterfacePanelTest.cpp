/*
 * Drives the Interface preferences panel from its menu item to its closing button and checks what
 * it shows, what it changes while open and what remains after OK, Cancel, Escape or a restart. A
 * panel test first stores values in the session, then hands OpenPanel a callback that runs while
 * the dialog is up and ends by closing it. Widgets can be read only inside that callback, since
 * dialog_ is reset when it returns; checks after it go to the stored preferences. The last two
 * tests open no panel and call the menu actions and their component directly.
 */
#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IDragDrawingPreferences.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "tests/plugin/workspaces/preferences_panel/PreferencesPanelFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/PumpMessages.h"

#include <array>
#include <cstdlib>
#include <functional>

namespace {

using lumoui::theme::ThemeKind;

constexpr ActionID kInterfacePreferences{91232};
// Action and widget IDs are separate types, so a number may serve in both: 137236 is an action
// here and a widget in the scaling tests.
constexpr ActionID kRibbon{137236};
constexpr ActionID kLiveCorners{91379};
constexpr WidgetID kDark{137219};
constexpr WidgetID kMediumDark{137220};
constexpr WidgetID kMediumLight{137221};
constexpr WidgetID kLight{137222};
constexpr WidgetID kPasteboard{91294};
constexpr WidgetID kLargeTabs{91387};
constexpr WidgetID kKeepPanelsExpanded{91216};
constexpr WidgetID kToolTips{91212};
constexpr WidgetID kToolbox{91214};
constexpr WidgetID kLiveDrawing{91231};
constexpr WidgetID kGreekingSlider{91233};
constexpr WidgetID kGreekingName{91234};

/// The Interface panel as the user meets it: chosen from the menus of a running session, over a document window on
/// the offscreen display, and answered by clicks.
class InterfacePanelTest : public PreferencesPanelTest {
protected:
    /// Chooses Edit > Preferences > Interface; once the panel is up, the hands do their part.
    void OpenPanel(const std::function<void()>& input)
    {
        // This one-argument overload hides the base's two-argument one, so the call has to be
        // qualified to compile.
        PreferencesPanelTest::OpenPanel("Edit > Preferences > Interface", input);
    }

    // The key goes to whatever has the focus, so a test first clicks the widget it means. Messages
    // are pumped before returning, so the next check sees the result.
    void Press(display::Key key)
    {
        hands_.PressKey(key);
        hands_.ReleaseKey(key);
        Settle();
    }

    // The index counts from 0 and is -1 when the list shows no entry, as for a toolbox value the
    // list does not know.
    [[nodiscard]] int32_t Chosen(WidgetID list) const
    {
        return InterfacePtr<IDropDownSelection>(Widget(list).get())->GetSelected();
    }
    // This is the slider's position and not the stored mode, which runs the other way: mode 1 sits
    // at 0.0, mode 0 at 1.0 and mode -1 at 2.0.
    [[nodiscard]] ZqReal SliderAt() const
    {
        return InterfacePtr<IRealValueData>(Widget(kGreekingSlider).get())->GetValue();
    }
    [[nodiscard]] std::string GreekingShown() const
    {
        return InterfacePtr<ITextControlData>(Widget(kGreekingName).get())->GetString().GetUTF8String();
    }
    /// The session's own value of one of the host's drag preferences.
    template <class Preference>
    static int32_t Stored()
    {
        // Reads the preference itself and not the widget, so a test can tell a choice that is only
        // shown from one that is stored.
        return GetData<Preference>(FromWorkspace<Preference>().get());
    }
    template <class Preference>
    static void Store(int32_t value)
    {
        // A failed ASSERT returns from this helper only; the calling test goes on.
        ASSERT_TRUE(SetData<Preference>(FromWorkspace<Preference>().get(), value));
    }

    [[nodiscard]] bool Selected(WidgetID widget) const
    {
        // The brightness buttons and the check boxes all answer through the same tri-state data.
        return InterfacePtr<ITriStateControlData>(Widget(widget).get())->IsSelected();
    }

    /// The colour of the panel's own background, by its lower left corner, which follows the theme.
    [[nodiscard]] uint32_t PanelPixel()
    {
        // Pending painting has to be done before the screenshot, or the pixel could still have the
        // colour of the previous theme.
        Settle();
        RECT bounds{};
        GetWindowRect(dialog_->GetWindow(), &bounds);
        // The bottom of a window rectangle lies one row below the window: with a bottom of 500 the
        // pixel is read in row 497, the third from last.
        return display_.Screenshot().PixelAt({bounds.left + 3, bounds.bottom - 3});
    }

    /// Keeps the screen for a look, when a folder for pictures is given.
    void Shot(const std::string& name)
    {
        const char* folder = std::getenv("INTERFACE_PANEL_SHOTS");
        if (!folder)
            return;
        Settle();
        // Once a folder is set, a picture that cannot be saved fails the test but does not stop
        // it.
        EXPECT_TRUE(display_.Screenshot().SavePng(std::string(folder) + "/" + name + ".png"));
    }
};

TEST_F(InterfacePanelTest, ShowsTheStoredSettings)
{
    Workspace()->SetUIBrightness(0.51);
    Workspace()->SetPasteboardColor(1);
    Workspace()->SetDrawers(false);
    Workspace()->SetTips(3);
    Workspace()->SetToolbox(2);
    OpenPanel([&] {
        EXPECT_FALSE(Selected(kDark));
        EXPECT_FALSE(Selected(kMediumDark));
        EXPECT_TRUE(Selected(kMediumLight));
        EXPECT_FALSE(Selected(kLight));
        EXPECT_TRUE(Selected(kPasteboard));
        // The drawers box says the opposite of its preference.
        EXPECT_TRUE(Selected(kKeepPanelsExpanded));
        // The entry is not the stored number for every list: tip value 3 is entry 2, while toolbox
        // value 2 is also entry 2.
        EXPECT_EQ(InterfacePtr<IDropDownSelection>(Widget(kToolTips).get())->GetSelected(), 2);
        EXPECT_EQ(InterfacePtr<IDropDownSelection>(Widget(kToolbox).get())->GetSelected(), 2);
        Click(WidgetID{kCancelButtonWidgetID});
    });
}

TEST_F(InterfacePanelTest, TheBrightnessAppliesAtOnceAndCancelPutsItBack)
{
    Workspace()->SetUIBrightness(0.0);
    OpenPanel([&] {
        // Taken before the click as the colour to compare with; the start at 0.0 makes sure that
        // the click crosses from the dark theme to the light one.
        const uint32_t dark = PanelPixel();
        Shot("dark");
        Click(kMediumLight);
        Shot("light");
        // Read while the dialog is still open: the button has already written its level, with no
        // OK needed.
        EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.51);
        EXPECT_EQ(Theme(), ThemeKind::kLight);
        EXPECT_NE(PanelPixel(), dark) << "the panel keeps its dark background";
        Click(kLargeTabs);
        Click(kPasteboard);
        Click(kPasteboard);
        // Two clicks take the box off and on again, so the value is back at 1 before Cancel, which
        // must not disturb it.
        EXPECT_EQ(Workspace()->GetPasteboardColor(), 1);
        Click(WidgetID{kCancelButtonWidgetID});
    });
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.0);
    // The single click on the tab size turned it off; the session's own value, true, has to
    // return.
    EXPECT_TRUE(Workspace()->GetPanelTabHeight());
    EXPECT_EQ(Workspace()->GetPasteboardColor(), 1);
    EXPECT_EQ(Theme(), ThemeKind::kDark);
    // A cancelled panel leaves nothing to undo.
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
}

TEST_F(InterfacePanelTest, ArrowKeysChooseTheBrightnessLiveAndEscapePutsItBack)
{
    // 0.5 still belongs to the dark theme, as the last checks show, while Medium Light's 0.51 is
    // light.
    Workspace()->SetUIBrightness(0.5);
    OpenPanel([&] {
        Click(kMediumDark);
        // The click put the focus on the brightness buttons, so each Right moves one button on:
        // Medium Dark to Medium Light, then to Light at 1.0.
        for (const display::Key key : {display::Key::Right, display::Key::Right}) {
            hands_.PressKey(key);
            hands_.ReleaseKey(key);
            Settle();
        }
        EXPECT_TRUE(Selected(kLight));
        EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0);
        EXPECT_EQ(Theme(), ThemeKind::kLight);
        // With the focus on a button, Escape closes the dialog as Cancel does, so the live
        // brightness goes from 1.0 back to 0.5.
        hands_.PressKey(display::Key::Escape);
        hands_.ReleaseKey(display::Key::Escape);
        Settle();
    });
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.5);
    EXPECT_EQ(Theme(), ThemeKind::kDark);
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
}

TEST_F(InterfacePanelTest, ThePasteboardAndTabSizeApplyAtOnceAndCancelPutsThemBack)
{
    // Both settings start off here, whereas the brightness test ends with them at 1 and true.
    // Taken together, the two show that Cancel restores the earlier value and not a fixed one.
    Workspace()->SetPasteboardColor(0);
    Workspace()->SetPanelTabHeight(false);
    OpenPanel([&] {
        EXPECT_FALSE(Selected(kPasteboard));
        Click(kPasteboard);
        Click(kLargeTabs);
        EXPECT_EQ(Workspace()->GetPasteboardColor(), 1);
        EXPECT_TRUE(Workspace()->GetPanelTabHeight());
        Click(WidgetID{kCancelButtonWidgetID});
    });
    EXPECT_EQ(Workspace()->GetPasteboardColor(), 0);
    EXPECT_FALSE(Workspace()->GetPanelTabHeight());
}

TEST_F(InterfacePanelTest, OkKeepsEverySettingAfterARestart)
{
    Workspace()->SetUIBrightness(0.5);
    // True leaves the box unticked, since it shows the opposite; one click ticks it and OK leaves
    // the preference false.
    Workspace()->SetDrawers(true);
    OpenPanel([&] {
        Click(kLight);
        Click(kKeepPanelsExpanded);
        Click(WidgetID{kOKButtonWidgetID});
    });
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0);
    EXPECT_FALSE(Workspace()->GetDrawers());

    // The session is taken down and built again, so the values below can only come from what was
    // saved.
    RestartSession();
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0);
    EXPECT_FALSE(Workspace()->GetDrawers());
    OpenPanel([&] {
        EXPECT_TRUE(Selected(kLight));
        Click(WidgetID{kCancelButtonWidgetID});
    });
}

TEST_F(InterfacePanelTest, AFreshSessionDrawsDragsAfterAPauseAndGreeksImagesWhileTheHandScrolls)
{
    // Nothing is stored beforehand, so these are the defaults of a new session, and the panel has
    // to show the same ones.
    EXPECT_EQ(Stored<IDragDelayPreference>(), IDragDelayPreference::kDelayed);
    EXPECT_EQ(Stored<IGreekingPreference>(), IGreekingPreference::kGreekImages);
    OpenPanel([&] {
        EXPECT_EQ(Chosen(kLiveDrawing), 2);
        EXPECT_DOUBLE_EQ(SliderAt(), 1.0);
        EXPECT_EQ(GreekingShown(), "Greek Images");
        Click(WidgetID{kCancelButtonWidgetID});
    });
}

TEST_F(InterfacePanelTest, TheLiveDrawingAndGreekingChoicesAreKeptOnOkAfterARestart)
{
    Store<IDragDelayPreference>(IDragDelayPreference::kNever);
    Store<IGreekingPreference>(IGreekingPreference::kNoGreeking);
    OpenPanel([&] {
        // The entry for never is 1, between immediate at 0 and delayed at 2.
        EXPECT_EQ(Chosen(kLiveDrawing), 1);
        EXPECT_DOUBLE_EQ(SliderAt(), 2.0);
        EXPECT_EQ(GreekingShown(), "No Greeking");
        // The name follows the slider as it moves, before anything is stored.
        Click(kGreekingSlider);
        // The click gives the slider the focus but may also move it; Home then takes it to 0.0
        // from wherever it stands.
        Press(display::Key::Home);
        EXPECT_DOUBLE_EQ(SliderAt(), 0.0);
        EXPECT_EQ(GreekingShown(), "Greek Images & Text");
        // Unlike the brightness, the greeking mode waits for OK: the slider has moved but the
        // stored mode has not.
        EXPECT_EQ(Stored<IGreekingPreference>(), IGreekingPreference::kNoGreeking);
        Click(kLiveDrawing);
        // The click opened the list, so this Escape closes only the list and the dialog stays up.
        // Up then moves from entry 1 to entry 0.
        Press(display::Key::Escape);
        Press(display::Key::Up);
        EXPECT_EQ(Chosen(kLiveDrawing), 0);
        Click(WidgetID{kOKButtonWidgetID});
    });
    EXPECT_EQ(Stored<IDragDelayPreference>(), IDragDelayPreference::kImmediate);
    EXPECT_EQ(Stored<IGreekingPreference>(), IGreekingPreference::kGreekImagesAndText);

    RestartSession();
    EXPECT_EQ(Stored<IDragDelayPreference>(), IDragDelayPreference::kImmediate);
    EXPECT_EQ(Stored<IGreekingPreference>(), IGreekingPreference::kGreekImagesAndText);
    OpenPanel([&] {
        EXPECT_EQ(Chosen(kLiveDrawing), 0);
        EXPECT_DOUBLE_EQ(SliderAt(), 0.0);
        Click(WidgetID{kCancelButtonWidgetID});
    });
}

TEST_F(InterfacePanelTest, TheListsShowEveryStoredDragDelayAndGreekingModeByTheNearestEntry)
{
    // The delay and the mode are stored; the entry, position and name are what the panel must show
    // for them.
    struct Case {
        int32_t delay;
        int32_t entry;
        int32_t mode;
        ZqReal position;
        const char* name;
    };
    // Delays of -20 and 0 both show entry 1, and 5000 shows entry 2 like the default delay. Mode
    // 7, which is none of the three, falls back to Greek Images at 1.0, just as mode 0 does.
    for (const Case& c : {Case{-1, 0, 1, 0.0, "Greek Images & Text"}, Case{-20, 1, 0, 1.0, "Greek Images"},
                          Case{0, 1, -1, 2.0, "No Greeking"}, Case{5000, 2, 7, 1.0, "Greek Images"}}) {
        Store<IDragDelayPreference>(c.delay);
        Store<IGreekingPreference>(c.mode);
        // Capturing the row by reference is sound because OpenPanel runs the callback before it
        // returns.
        OpenPanel([&] {
            EXPECT_EQ(Chosen(kLiveDrawing), c.entry) << c.delay;
            EXPECT_DOUBLE_EQ(SliderAt(), c.position) << c.mode;
            EXPECT_EQ(GreekingShown(), c.name);
            Click(WidgetID{kCancelButtonWidgetID});
        });
    }
}

TEST_F(InterfacePanelTest, ConfirmingUntouchedFieldsChangesNothing)
{
    // Listening begins before the panel opens, so a change made by merely filling in the widgets
    // would be heard too.
    Listen();
    OpenPanel([&] { Click(WidgetID{kOKButtonWidgetID}); });
    EXPECT_TRUE(changes_.heard.empty());
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
}

TEST_F(InterfacePanelTest, ConfirmingStoresWhatTheListsShowForValuesTheyDoNotOffer)
{
    // A brightness between the levels selects none of the buttons, and stays.
    Workspace()->SetUIBrightness(0.3);
    // The tip list stays at its first entry; the toolbox list shows none, which is no toolbox it knows.
    Workspace()->SetTips(2);
    Workspace()->SetToolbox(7);
    OpenPanel([&] {
        for (const WidgetID button : {kDark, kMediumDark, kMediumLight, kLight})
            EXPECT_FALSE(Selected(button));
        // -1 means that no entry is selected, which is what makes OK raise the assertion expected
        // below.
        EXPECT_EQ(InterfacePtr<IDropDownSelection>(Widget(kToolbox).get())->GetSelected(), -1);
        const ExpectedAssertions expected{"Unknown choice for toolbox"};
        Click(WidgetID{kOKButtonWidgetID});
    });
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.3);
    // OK writes back what the lists show, even untouched: tip value 2 appeared as the first entry
    // and becomes 1, and toolbox 7 appeared as no entry and becomes 0.
    EXPECT_EQ(Workspace()->GetTips(), 1);
    EXPECT_EQ(Workspace()->GetToolbox(), 0);
}

TEST_F(InterfacePanelTest, AdornmentItemsToggleTheirPreferenceAndSayWhatTheyWouldDo)
{
    Workspace()->SetShowLiveCorners(true);
    // The name is brought up to date by UpdateStates, so it has to be called again after the
    // action before the new name can be read.
    menus_->actions.UpdateStates(std::array{kLiveCorners});
    EXPECT_EQ(menus_->actions.GetName(kLiveCorners), u"Hide Live Corners");
    EXPECT_EQ(menus_->actions.PerformAction(kLiveCorners), kSuccess);
    EXPECT_FALSE(Workspace()->GetShowLiveCorners());
    menus_->actions.UpdateStates(std::array{kLiveCorners});
    EXPECT_EQ(menus_->actions.GetName(kLiveCorners), u"Show Live Corners");

    // The starting value is not assumed: two runs of the toggle have to lead back to it, whichever
    // it was.
    const bool ribbon = Workspace()->GetShowRibbon();
    EXPECT_EQ(menus_->actions.PerformAction(kRibbon), kSuccess);
    EXPECT_EQ(menus_->actions.PerformAction(kRibbon), kSuccess);
    EXPECT_EQ(Workspace()->GetShowRibbon(), ribbon);
}

TEST_F(InterfacePanelTest, TheComponentReportsActionsItCannotUpdate)
{
    const auto component = CreateObject<IActionComponent>(IdFromName<ClassID>("UserInterfacePrefsMenuActionBoss"));
    ASSERT_TRUE(component);
    ActionStateList list;
    // The action is entered as disabled, so the checks below can tell that the component left both
    // its state and its name alone.
    list.Add(kInterfacePreferences, IActionStateList::kDisabled);
    {
        // The inner block ends this expectation before the next one, with its different text,
        // begins.
        const ExpectedAssertions expected{"UserInterfacePrefsMenuAction::DoAction - asked to update unknown action!"};
        component->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
    }
    EXPECT_EQ(list.GetNthActionState(0), IActionStateList::kDisabled);
    EXPECT_FALSE(list.GetNthActionName(0));
    const ExpectedAssertions expected{"UserInterfacePrefsMenuAction::DoAction - asked to do unknown action!"};
    component->DoAction(nullptr, ActionID{1}, POINT{}, nullptr);
}

} // namespace
