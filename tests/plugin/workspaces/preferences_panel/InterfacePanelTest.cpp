#include "hostlib/actions/IActionComponent.h"
#include "hostlib/actions/IActionStateList.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/IStartupShutdownService.h"
#include "hostlib/widgets/IDropDownSelection.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/ITriStateControlData.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Windows.h"
#include "tests/plugin/workspaces/preferences_panel/PreferencesPanelFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/PumpMessages.h"

#include <array>
#include <cstdlib>
#include <functional>

namespace {

using lumoui::theme::ThemeKind;

constexpr ActionID kInterfacePreferences{91232};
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

/// The Interface panel as the user meets it: chosen from the menus of a running session, over a document window on
/// the offscreen display, and answered by clicks.
class InterfacePanelTest : public PreferencesPanelTest {
protected:
    /// Chooses Edit > Preferences > Interface; once the panel is up, the hands do their part.
    void OpenPanel(const std::function<void()>& input)
    {
        PreferencesPanelTest::OpenPanel("Edit > Preferences > Interface", input);
    }

    [[nodiscard]] bool Selected(WidgetID widget) const
    {
        return InterfacePtr<ITriStateControlData>(Widget(widget).get())->IsSelected();
    }

    /// The colour of the panel's own background, by its lower left corner, which follows the theme.
    [[nodiscard]] uint32_t PanelPixel()
    {
        Settle();
        RECT bounds{};
        GetWindowRect(dialog_->GetWindow(), &bounds);
        return display_.Screenshot().PixelAt({bounds.left + 3, bounds.bottom - 3});
    }

    /// Keeps the screen for a look, when a folder for pictures is given.
    void Shot(const std::string& name)
    {
        const char* folder = std::getenv("INTERFACE_PANEL_SHOTS");
        if (!folder)
            return;
        Settle();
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
        EXPECT_EQ(InterfacePtr<IDropDownSelection>(Widget(kToolTips).get())->GetSelected(), 2);
        EXPECT_EQ(InterfacePtr<IDropDownSelection>(Widget(kToolbox).get())->GetSelected(), 2);
        Click(WidgetID{kCancelButtonWidgetID});
    });
}

TEST_F(InterfacePanelTest, TheBrightnessAppliesAtOnceAndCancelPutsItBack)
{
    Workspace()->SetUIBrightness(0.0);
    OpenPanel([&] {
        const uint32_t dark = PanelPixel();
        Shot("dark");
        Click(kMediumLight);
        Shot("light");
        EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.51);
        EXPECT_EQ(Theme(), ThemeKind::kLight);
        EXPECT_NE(PanelPixel(), dark) << "the panel keeps its dark background";
        Click(kLargeTabs);
        Click(kPasteboard);
        Click(kPasteboard);
        EXPECT_EQ(Workspace()->GetPasteboardColor(), 1);
        Click(WidgetID{kCancelButtonWidgetID});
    });
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.0);
    EXPECT_TRUE(Workspace()->GetPanelTabHeight());
    EXPECT_EQ(Workspace()->GetPasteboardColor(), 1);
    EXPECT_EQ(Theme(), ThemeKind::kDark);
    // A cancelled panel leaves nothing to undo.
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
}

TEST_F(InterfacePanelTest, ArrowKeysChooseTheBrightnessLiveAndEscapePutsItBack)
{
    Workspace()->SetUIBrightness(0.5);
    OpenPanel([&] {
        Click(kMediumDark);
        for (const display::Key key : {display::Key::Right, display::Key::Right}) {
            hands_.PressKey(key);
            hands_.ReleaseKey(key);
            Settle();
        }
        EXPECT_TRUE(Selected(kLight));
        EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0);
        EXPECT_EQ(Theme(), ThemeKind::kLight);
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
    Workspace()->SetDrawers(true);
    OpenPanel([&] {
        Click(kLight);
        Click(kKeepPanelsExpanded);
        Click(WidgetID{kOKButtonWidgetID});
    });
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0);
    EXPECT_FALSE(Workspace()->GetDrawers());

    RestartSession();
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0);
    EXPECT_FALSE(Workspace()->GetDrawers());
    OpenPanel([&] {
        EXPECT_TRUE(Selected(kLight));
        Click(WidgetID{kCancelButtonWidgetID});
    });
}

TEST_F(InterfacePanelTest, ConfirmingUntouchedFieldsChangesNothing)
{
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
        EXPECT_EQ(InterfacePtr<IDropDownSelection>(Widget(kToolbox).get())->GetSelected(), -1);
        const ExpectedAssertions expected{"Unknown choice for toolbox"};
        Click(WidgetID{kOKButtonWidgetID});
    });
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.3);
    EXPECT_EQ(Workspace()->GetTips(), 1);
    EXPECT_EQ(Workspace()->GetToolbox(), 0);
}

TEST_F(InterfacePanelTest, AdornmentItemsToggleTheirPreferenceAndSayWhatTheyWouldDo)
{
    Workspace()->SetShowLiveCorners(true);
    menus_->actions.UpdateStates(std::array{kLiveCorners});
    EXPECT_EQ(menus_->actions.GetName(kLiveCorners), u"Hide Live Corners");
    EXPECT_EQ(menus_->actions.PerformAction(kLiveCorners), kSuccess);
    EXPECT_FALSE(Workspace()->GetShowLiveCorners());
    menus_->actions.UpdateStates(std::array{kLiveCorners});
    EXPECT_EQ(menus_->actions.GetName(kLiveCorners), u"Show Live Corners");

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
    list.Add(kInterfacePreferences, IActionStateList::kDisabled);
    {
        const ExpectedAssertions expected{"UserInterfacePrefsMenuAction::DoAction - asked to update unknown action!"};
        component->UpdateActionStates(nullptr, &list, POINT{}, nullptr);
    }
    EXPECT_EQ(list.GetNthActionState(0), IActionStateList::kDisabled);
    EXPECT_FALSE(list.GetNthActionName(0));
    const ExpectedAssertions expected{"UserInterfacePrefsMenuAction::DoAction - asked to do unknown action!"};
    component->DoAction(nullptr, ActionID{1}, POINT{}, nullptr);
}

} // namespace
