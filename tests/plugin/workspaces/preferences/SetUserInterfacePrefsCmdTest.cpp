/*
 * Runs the user interface preference commands against the workspace and checks the stored value,
 * undo, redo, announcements, theme and usage log. Process creates a command, lets a callback fill
 * the data it carries and processes it; the data has the same interface as the workspace's
 * preferences, so the same setters and getters serve both. A table of commands drives the general
 * test, and the later tests take the cases with rules of their own. Several tests call Listen
 * before acting and then read changes_.heard, so the moment of that call decides which
 * announcements count.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"
#include "tests/plugin/workspaces/preferences/PreferencesFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/NotedUsage.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using testing::ElementsAre;
using Prefs = IUserInterfacePreferences;

// Adds NotedUsage to the session boss as its usage log. Its events and enabled flag are static, so
// the logging test has to set them itself before it starts.
const AddIn kSessionUsageLog{kSessionBoss, {Implementation<NotedUsage>()}};

/// One command: how to fill its data with a value other than the default, and whether the workspace shows it.
struct Member {
    ClassID commandClass;
    std::function<void(Prefs&)> fill;
    std::function<bool(const Prefs&)> applied;
};

// Builds a Member from the common part of a setter's and getter's name. The value given must be
// the opposite of the default, since the table's test expects the getter not to match it after an
// undo.
#define BOOL_MEMBER(commandClass, Name, changed)                                                                       \
    Member                                                                                                             \
    {                                                                                                                  \
        commandClass, [](Prefs& data) { data.Set##Name(changed); },                                                    \
            [](const Prefs& workspace) { return workspace.Get##Name() == (changed); }                                  \
    }

// Each value differs from the default, such as 4 recent files against 20, or the check after undo
// would fail. The brightness is 1.0 because that is a level of its own and is stored as asked. The
// commands for the app bar and the application frame are left out, as they leave the workspace
// unchanged and have a test below.
const Member kMembers[] = {
    {PrefsCmd::kTips, [](Prefs& d) { d.SetTips(0); }, [](const Prefs& w) { return w.GetTips() == 0; }},
    {PrefsCmd::kToolbox, [](Prefs& d) { d.SetToolbox(2); }, [](const Prefs& w) { return w.GetToolbox() == 2; }},
    {PrefsCmd::kOpenRecent, [](Prefs& d) { d.SetOpenRecent(4); },
     [](const Prefs& w) { return w.GetOpenRecent() == 4; }},
    {PrefsCmd::kCustomResolution, [](Prefs& d) { d.SetCustomMonitorResolution(120.0); },
     [](const Prefs& w) { return w.GetCustomMonitorResolution() == 120.0; }},
    {PrefsCmd::kPasteboardColor, [](Prefs& d) { d.SetPasteboardColor(0); },
     [](const Prefs& w) { return w.GetPasteboardColor() == 0; }},
    {PrefsCmd::kBrightness, [](Prefs& d) { d.SetUIBrightness(1.0); },
     [](const Prefs& w) { return w.GetUIBrightness() == 1.0; }},
    BOOL_MEMBER(PrefsCmd::kDrawers, Drawers, false),
    BOOL_MEMBER(PrefsCmd::kThumbnails, Thumbnails, false),
    BOOL_MEMBER(PrefsCmd::kShowDimensionsCursor, ShowDimensionsCursor, false),
    BOOL_MEMBER(PrefsCmd::kOpenNewDocumentsInTabs, OpenNewDocumentsInTabs, false),
    BOOL_MEMBER(PrefsCmd::kAutoShow, AutoShow, false),
    BOOL_MEMBER(PrefsCmd::kFloatingDocking, EnableFloatingPresentationDocking, false),
    BOOL_MEMBER(PrefsCmd::kShowContentGrabber, ShowContentGrabber, false),
    BOOL_MEMBER(PrefsCmd::kShowLiveCorners, ShowLiveCorners, false),
    BOOL_MEMBER(PrefsCmd::kShowMasterPageOverlay, ShowMasterPageOverlay, true),
    BOOL_MEMBER(PrefsCmd::kMultiTouchGestures, EnableMultiTouchGestures, false),
    BOOL_MEMBER(PrefsCmd::kPreventSelectingLocked, PreventSelectingLockedItems, false),
    BOOL_MEMBER(PrefsCmd::kObjectsMoveWithPage, ObjectsMoveWithPage, true),
    BOOL_MEMBER(PrefsCmd::kShowAnchorAdornment, ShowAnchorAdornment, false),
    BOOL_MEMBER(PrefsCmd::kFrameHighlighting, ObjectFrameHighlighting, false),
    BOOL_MEMBER(PrefsCmd::kScrollAllWindows, ScrollAllWindows, true),
    BOOL_MEMBER(PrefsCmd::kZoomAllWindows, ZoomAllWindows, true),
    BOOL_MEMBER(PrefsCmd::kDrawProxyOnDrag, EnableDrawProxyOnDrag, true),
    BOOL_MEMBER(PrefsCmd::kShowRibbon, ShowRibbon, false),
    BOOL_MEMBER(PrefsCmd::kCreateLinks, EnableCreateLinks, true),
    BOOL_MEMBER(PrefsCmd::kMapStyles, EnableMapStyles, true),
    BOOL_MEMBER(PrefsCmd::kUseCustomResolution, UseCustomMonitorResolution, true),
    BOOL_MEMBER(PrefsCmd::kWhatsNewAtStartup, WhatsNewDialogStartup, false),
    BOOL_MEMBER(PrefsCmd::kAutoAddSwatch, AutoAddSwatchToNBLibraries, true),
    BOOL_MEMBER(PrefsCmd::kAutoAddCharStyle, AutoAddCharStyleToNBLibraries, true),
    BOOL_MEMBER(PrefsCmd::kAutoAddParaStyle, AutoAddParaStyleToNBLibraries, true),
    BOOL_MEMBER(PrefsCmd::kHomeScreen, NBXStart, false),
    BOOL_MEMBER(PrefsCmd::kShowVaultaAdornment, ShowVaultaPurchaseAdornment, false),
    BOOL_MEMBER(PrefsCmd::kPanelTabHeight, PanelTabHeight, false),
    BOOL_MEMBER(PrefsCmd::kLegacyNewDocDialog, LegacyNewDocDlg, true),
};

class SetUserInterfacePrefsCmdTest : public PreferencesTest {
protected:
    /// Creates the command, lets `fill` set its data, and processes it.
    static ErrorCode Process(ClassID commandClass, const std::function<void(Prefs&)>& fill = {})
    {
        const auto command = CmdUtils::CreateCommand(commandClass);
        const InterfacePtr<Prefs> data(command);
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // noted here and kFailure returned below, before the null data is used.
        EXPECT_TRUE(data) << ToNumber(commandClass);
        if (!data)
            return kFailure;
        // Without a callback the command goes out with its data as created, which is how the tests
        // apply a default.
        if (fill)
            fill(*data);
        return CmdUtils::ProcessCommand(command.get());
    }
};

// Takes each command through do, undo, redo and undo again, so the workspace is back at its
// defaults before the next one. The stream bytes from before and after are compared whole, which
// also catches a command or an undo that disturbs a setting other than its own.
TEST_F(SetUserInterfacePrefsCmdTest, EachCommandSetsUndoesAndRedoesItsOneSettingAndAnnouncesItsClass)
{
    Listen();
    for (const auto& [commandClass, fill, applied] : kMembers) {
        const std::string before = [] {
            MemoryWriteStream stream;
            InterfacePtr<IControllingUnknown>(Workspace())->ReadWrite(Prefs::kIID, stream);
            return stream.GetBytes();
        }();
        // Drops what the previous command's undo and redo announced, so that the last entry below
        // belongs to this command.
        changes_.heard.clear();
        ASSERT_EQ(Process(commandClass, fill), kSuccess) << ToNumber(commandClass);
        EXPECT_TRUE(applied(*Workspace())) << ToNumber(commandClass);
        ASSERT_FALSE(changes_.heard.empty());
        // Looks at the last entry because the workspace may announce first: the pasteboard command
        // is heard as an appearance change and then under its own class.
        EXPECT_EQ(changes_.heard.back().change, commandClass);

        Undo();
        EXPECT_FALSE(applied(*Workspace())) << ToNumber(commandClass) << " after undo";
        Redo();
        EXPECT_TRUE(applied(*Workspace())) << ToNumber(commandClass) << " after redo";
        Undo();
        MemoryWriteStream after;
        InterfacePtr<IControllingUnknown>(Workspace())->ReadWrite(Prefs::kIID, after);
        EXPECT_EQ(after.GetBytes(), before) << ToNumber(commandClass) << " changed another setting";
    }
}

// The workspace is first moved off its defaults, to 3 and false, since otherwise a command that
// did nothing would pass too. The data's own defaults, 20 and true, then replace those values.
TEST_F(SetUserInterfacePrefsCmdTest, ACommandWhoseDataWasNeverSetAppliesTheDefault)
{
    Workspace()->SetOpenRecent(3);
    Workspace()->SetShowRibbon(false);
    EXPECT_EQ(Process(PrefsCmd::kOpenRecent), kSuccess);
    EXPECT_EQ(Process(PrefsCmd::kShowRibbon), kSuccess);
    EXPECT_EQ(Workspace()->GetOpenRecent(), 20);
    EXPECT_TRUE(Workspace()->GetShowRibbon());
}

// The stored level is the nearest of 0.0, 0.5, 0.51 and 1.0. For example 0.7 is 0.19 from 0.51 and
// 0.3 from 1.0, so it becomes 0.51. The theme is light from 0.51 upwards and dark at 0.5 and
// below, so the two middle levels look alike in value but differ in theme.
TEST_F(SetUserInterfacePrefsCmdTest, BrightnessIsSnappedToALevelAndTheThemeOfEveryWindowFollows)
{
    const struct {
        double asked;
        double stored;
        lumoui::theme::ThemeKind theme;
    } cases[] = {
        {0.7, 0.51, lumoui::theme::ThemeKind::kLight},
        {0.9, 1.0, lumoui::theme::ThemeKind::kLight},
        {0.2, 0.0, lumoui::theme::ThemeKind::kDark},
        {0.4, 0.5, lumoui::theme::ThemeKind::kDark},
    };
    int repaints = 0;
    // Declared after the counter it refers to, so it is destroyed before it.
    const auto subscription = lumoui::theme::ThemeManager::Get().Subscribe([&repaints](auto&) { ++repaints; });
    for (const auto& [asked, stored, theme] : cases) {
        EXPECT_EQ(Process(PrefsCmd::kBrightness, [asked](Prefs& data) { data.SetUIBrightness(asked); }), kSuccess);
        EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), stored) << asked;
        EXPECT_EQ(Theme(), theme) << asked;
    }
    // Starting from dark, 0.7 switches to light and 0.2 back to dark. The steps to 0.9 and 0.4
    // change the level but not the kind of theme, and subscribers are not called for them.
    EXPECT_EQ(repaints, 2);

    // Undoing brings the theme back with the level.
    Undo();
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.0);
    Undo();
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 1.0);
    EXPECT_EQ(Theme(), lumoui::theme::ThemeKind::kLight);
}

// The sequence is never marked as finished, so leaving the block aborts it. The abort must restore
// the default 0.5 together with its dark theme and leave no step in the undo history.
TEST_F(SetUserInterfacePrefsCmdTest, AbortingASequenceBringsBackTheBrightnessAndItsTheme)
{
    {
        // As a dialog previews the brightness and is then cancelled.
        CmdUtils::AbortableSequence preview;
        EXPECT_EQ(Process(PrefsCmd::kBrightness, [](Prefs& data) { data.SetUIBrightness(1.0); }), kSuccess);
        EXPECT_EQ(Theme(), lumoui::theme::ThemeKind::kLight);
    }
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.5);
    EXPECT_EQ(Theme(), lumoui::theme::ThemeKind::kDark);
    EXPECT_FALSE(FromSession<IUndoHistory>()->CanUndo(WorkspaceRef()));
}

// The data applies the setters' limits while it is being filled, before the workspace is involved.
// A count of 45 is reported and becomes 30 there, so the expected assertion is scoped to the
// setter and the command then carries a valid 30.
TEST_F(SetUserInterfacePrefsCmdTest, DataFollowsTheSettersOwnRules)
{
    const auto command = CmdUtils::CreateCommand(PrefsCmd::kOpenRecent);
    const InterfacePtr<Prefs> data(command);
    ASSERT_TRUE(data);
    {
        const ExpectedAssertions expected{"numOfOpenRecentFilesToDisplay"};
        data->SetOpenRecent(45);
    }
    EXPECT_EQ(data->GetOpenRecent(), 30);
    EXPECT_EQ(CmdUtils::ProcessCommand(command.get()), kSuccess);
    EXPECT_EQ(Workspace()->GetOpenRecent(), 30);

    // Puts the workspace on values other than the defaults. The data refuses 1.5 and 2 and keeps
    // its own defaults, and the commands still succeed and apply those, so the workspace ends at
    // 0.5 and 1 instead of staying at 1.0 and 0.
    Workspace()->SetUIBrightness(1.0);
    Workspace()->SetPasteboardColor(0);
    EXPECT_EQ(Process(PrefsCmd::kBrightness, [](Prefs& d) { d.SetUIBrightness(1.5); }), kSuccess);
    EXPECT_EQ(Process(PrefsCmd::kPasteboardColor, [](Prefs& d) { d.SetPasteboardColor(2); }), kSuccess);
    EXPECT_DOUBLE_EQ(Workspace()->GetUIBrightness(), 0.5);
    EXPECT_EQ(Workspace()->GetPasteboardColor(), 1);
}

// The workspace keeps true for both settings although the data asks for false. Success and one
// announcement for each command are still expected, so an observer cannot take the announcement as
// proof of a change.
TEST_F(SetUserInterfacePrefsCmdTest, FrameAndAppBarCommandsChangeNothingButStillAnnounce)
{
    Listen();
    EXPECT_EQ(Process(PrefsCmd::kShowAppBar, [](Prefs& d) { d.SetShowAppBar(false); }), kSuccess);
    EXPECT_EQ(Process(PrefsCmd::kUseApplicationFrame, [](Prefs& d) { d.SetUseApplicationFrame(false); }), kSuccess);
    EXPECT_TRUE(Workspace()->GetShowAppBar());
    EXPECT_TRUE(Workspace()->GetUseApplicationFrame());
    EXPECT_THAT(changes_.Changes(), ElementsAre(PrefsCmd::kShowAppBar, PrefsCmd::kUseApplicationFrame));
}

// Three announcements come from two commands. Zoom gives one, from the command; the pasteboard
// gives two, first from the workspace's setter and then from the command. The first two carry the
// same change number, so an observer that looks at the number alone would take a zoom change for
// an appearance change.
TEST_F(SetUserInterfacePrefsCmdTest, ObserversTellACommandFromThePreferencesByWhoChangedIt)
{
    Listen();
    EXPECT_EQ(Process(PrefsCmd::kZoomAllWindows, [](Prefs& d) { d.SetZoomAllWindows(true); }), kSuccess);
    EXPECT_EQ(Process(PrefsCmd::kPasteboardColor, [](Prefs& d) { d.SetPasteboardColor(0); }), kSuccess);
    ASSERT_EQ(changes_.heard.size(), 3u);
    // The zoom command's class is the appearance change's number; only the changer tells them apart.
    EXPECT_EQ(changes_.heard[0].change, Prefs::kAppearanceChange);
    EXPECT_NE(changes_.heard[0].changedBy, static_cast<void*>(Workspace().get()));
    EXPECT_EQ(changes_.heard[1].change, Prefs::kAppearanceChange);
    EXPECT_EQ(changes_.heard[1].changedBy, static_cast<void*>(Workspace().get()));
    EXPECT_EQ(changes_.heard[2].change, PrefsCmd::kPasteboardColor);
}

// Undo and redo must be announced by the preferences themselves, or observers would keep showing
// the old state. Listen comes after both commands so that their own announcements are not counted.
// The steps are undone in reverse order, panel tabs first, and the counts run on: the redo of the
// pasteboard makes the second appearance change while the tabs stay at one.
TEST_F(SetUserInterfacePrefsCmdTest, UndoAndRedoAnnounceThePasteboardAndPanelTabsTheyBringBack)
{
    EXPECT_EQ(Process(PrefsCmd::kPasteboardColor, [](Prefs& d) { d.SetPasteboardColor(0); }), kSuccess);
    EXPECT_EQ(Process(PrefsCmd::kPanelTabHeight, [](Prefs& d) { d.SetPanelTabHeight(false); }), kSuccess);
    Listen();
    // The changer is compared by address, so the cast settles which base's address is meant.
    const PreferenceChanges::Heard tabs{Prefs::kPanelTabHeightChange, static_cast<Prefs*>(Workspace().get())};
    const PreferenceChanges::Heard appearance{Prefs::kAppearanceChange, static_cast<Prefs*>(Workspace().get())};
    const auto heard = [this](const PreferenceChanges::Heard& one) { return std::ranges::count(changes_.heard, one); };

    Undo();
    EXPECT_TRUE(Workspace()->GetPanelTabHeight());
    EXPECT_EQ(heard(tabs), 1);
    EXPECT_EQ(heard(appearance), 0);
    Undo();
    EXPECT_EQ(Workspace()->GetPasteboardColor(), 1);
    EXPECT_EQ(heard(appearance), 1);
    Redo();
    EXPECT_EQ(Workspace()->GetPasteboardColor(), 0);
    EXPECT_EQ(heard(appearance), 2);
    EXPECT_EQ(heard(tabs), 1);
}

// Each setting is sent once as false and once with the data's default of true, which gives the
// four events in that order. The fifth command runs with the log off: the workspace takes the
// value, but no event is added. The flag is static and outlives the test, so it is switched back
// on before the checks.
TEST_F(SetUserInterfacePrefsCmdTest, PanelTabAndVaultaChoicesAreLoggedOnlyWhileTheLogIsOn)
{
    NotedUsage::events.clear();
    NotedUsage::enabled = true;
    EXPECT_EQ(Process(PrefsCmd::kPanelTabHeight, [](Prefs& d) { d.SetPanelTabHeight(false); }), kSuccess);
    EXPECT_EQ(Process(PrefsCmd::kPanelTabHeight), kSuccess);
    EXPECT_EQ(Process(PrefsCmd::kShowVaultaAdornment, [](Prefs& d) { d.SetShowVaultaPurchaseAdornment(false); }),
              kSuccess);
    EXPECT_EQ(Process(PrefsCmd::kShowVaultaAdornment), kSuccess);
    NotedUsage::enabled = false;
    EXPECT_EQ(Process(PrefsCmd::kPanelTabHeight, [](Prefs& d) { d.SetPanelTabHeight(false); }), kSuccess);
    NotedUsage::enabled = true;
    EXPECT_FALSE(Workspace()->GetPanelTabHeight());
    EXPECT_THAT(NotedUsage::events,
                ElementsAre("PanelTabHeight/PanelTabHeight/Small Panel Tabs",
                            "PanelTabHeight/PanelTabHeight/Large Panel Tabs",
                            "CorvaneVaulta/onObjectPreference/disabled", "CorvaneVaulta/onObjectPreference/enabled"));
}

} // namespace
