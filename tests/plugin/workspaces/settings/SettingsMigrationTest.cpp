/*
 * Migrates settings from an older profile folder into the current one and works the dialogs with
 * injected keys on an offscreen display. A run listener calls Answer as a dialog opens; it records
 * the texts and icons in `shown`, calls `onShown` and presses the next list in `keys`. What the
 * user chose is carried out by scheduled commands, so RunAnswers must follow before a retry's
 * results can be checked. `keys` and `onShown` have to be set before the call that opens the
 * dialog.
 */
#include "SettingsFixture.h"

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/RunningServices.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/windows/sharing/SharedDesktop.h"
#include "plugin/workspaces/settings/PreviousProfile.h"
#include "plugin/workspaces/settings/SettingsMigrationDialogIDs.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"

#include <unistd.h>

namespace {

using display::Key;
using Status = SettingsMigrationStatus;

// Belongs to the session, so it must be asked for again after each Start. What it says of a run
// does not outlast the session: after a restart that migrates nothing, MigrationRan is false.
InterfacePtr<ISettingsMigrationService> Service()
{
    return FromSession<ISettingsMigrationService>();
}

/// What the migration dialog showed when it opened.
struct Shown {
    std::string message;
    std::string ok;
    std::string cancel;
    bool cancelShown = false;
    bool successShown = false;
    bool warningShown = false;
};

// Presses the button that has the focus: OK where it stands alone, but Cancel or No where a dialog
// offers both.
const display::KeyChord kEnter{Key::Enter};
const display::KeyChord kEscape{Key::Escape};
/// From Cancel, where the focus starts, to OK.
const std::vector<display::KeyChord> kPressOK{display::KeyChord{Key::Tab}, display::KeyChord{Key::Space}};

class SettingsMigration : public SettingsTest {
protected:
    SettingsMigration()
    {
        owner_ = OpenOwnerWindow(kClass, u"Document");
        // The listener also hears when a dialog stops running; keys are pressed only when one
        // starts.
        DialogWindow::SetRunListener([this](DialogWindow&, bool running) {
            if (running)
                Answer();
        });
    }

    ~SettingsMigration() override
    {
        // The listener holds `this`, so it is removed before the window and the members go. The
        // base destructor runs later and closes a session that is still open.
        DialogWindow::SetRunListener({});
        CloseOwnerWindow(owner_, kClass);
    }

    [[nodiscard]] fs::path Profile() const { return ProfileNamed("tessary"); }
    // The version is read from the folder's name, which is the current profile's name, a dash, and
    // major.minor. 21.3 is just below this version, 21.4.
    [[nodiscard]] fs::path OldProfile() const { return ProfileNamed("tessary-21.3"); }

    // Hides the base class's Start, which is not virtual. Tests of this class need this one, since
    // it also gives the dialogs their owner window and resources.
    void Start(const fs::path& profile)
    {
        SettingsTest::Start(profile);
        const auto dialogs = FromApplication<IDialogManager>();
        dialogs->SetOwnerWindow(owner_);
        dialogs->AddResourceFolder(kFrontisPluginID, "settings");
    }

    /// An older version's profile with a menu set, a file that is none, a suppression file and Open Recent at 7.
    void MakeOldProfile()
    {
        // A real session is run on the older profile so that its session file truly holds the
        // preference. It is closed again before returning, so callers start with no session open.
        Start(OldProfile());
        Preferences()->SetOpenRecent(7);
        Stop();
        Write(OldProfile() / "Menu Sets/Old.tyms", "<menu-set name=\"Old\"/>");
        Write(OldProfile() / "Menu Sets/notes.txt", "not a menu set");
        Write(OldProfile() / "SuppressedUI.xml", "<SuppressedUI/>");
    }

    /// A folder in the way of the copy of the older profile's menu set, so that the copy fails.
    void BlockTheMenuSetCopy() const { fs::create_directories(Profile() / "Menu Sets/Old.tyms"); }

    /// The same, but the user takes the folder away while the first dialog is up, so that trying again succeeds.
    void BlockTheMenuSetCopyUntilTheDialogShows()
    {
        BlockTheMenuSetCopy();
        // Works once: it removes the folder and then clears itself, so later dialogs find nothing
        // to call.
        onShown = [this] {
            fs::remove(Profile() / "Menu Sets/Old.tyms");
            onShown = {};
        };
    }

    /// Starts the current profile as the host does, up to the interface, then carries out what its dialogs were
    /// answered.
    void StartUp()
    {
        // The early services run the migration and the lazy ones show its outcome. Both objects
        // live until the answers have been carried out, and are then destroyed in reverse order,
        // the lazy ones first.
        Start(Profile());
        const RunningServices early(kStartupShutdownService);
        const RunningServices lazy(kLazyStartupShutdownService);
        RunAnswers();
    }

    /// What the main loop does after a dialog has closed.
    static void RunAnswers() { EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess); }

    static void MigrateByHand()
    {
        const auto component =
            CreateObject<IActionComponent>(IdFromName<ClassID>("SettingsMigrationManualActionComponentBoss"));
        ASSERT_TRUE(component);
        // The dialogs this opens are answered through `keys`, just as at a start, so the lists
        // must be ready before the call.
        component->DoAction(nullptr, ActionID{137253}, {}, nullptr);
        RunAnswers();
    }

    /// Keys that answer the dialogs, one list for each as it opens; Escape once they run out.
    std::vector<std::vector<display::KeyChord>> keys;
    std::vector<Shown> shown;
    std::function<void()> onShown;

private:
    void Answer()
    {
        // Called while the dialog is running, so the front dialog is the one that has just opened.
        const auto dialog = FromApplication<IDialogManager>()->GetFrontDialog();
        ASSERT_TRUE(dialog);
        const auto panel = dialog->GetDialogPanel();
        // Gives an empty string for a widget that is missing or holds no text, so a test sees a
        // difference in text and not a crash.
        const auto text = [&](WidgetID widget) {
            const InterfacePtr<ITextControlData> data(panel->FindWidget(widget, kSearchAllLevels).get());
            return data ? data->GetString().Translated().GetUTF8String() : std::string();
        };
        const auto visible = [&](WidgetID widget) {
            const auto view = panel->FindWidget(widget, kSearchAllLevels);
            return view && view->IsVisible();
        };
        // An icon that shows no picture is no icon.
        const auto pictured = [&](WidgetID widget) {
            const InterfacePtr<IHostedWidgetNode> hosted(panel->FindWidget(widget, kSearchAllLevels).get());
            const auto* image = hosted ? hosted->GetControl<lumoui::controls::ImageView>() : nullptr;
            return visible(widget) && image && image->GetImage();
        };
        // Recorded before `onShown` is called, so that `shown.size()` already counts this dialog:
        // it is 2 while the second one is up.
        shown.push_back({.message = text(SettingsMigrationDialog::kMessage),
                         .ok = text(kOKButtonWidgetID),
                         .cancel = text(kCancelButtonWidgetID),
                         .cancelShown = visible(kCancelButtonWidgetID),
                         .successShown = pictured(SettingsMigrationDialog::kSuccessIcon),
                         .warningShown = pictured(SettingsMigrationDialog::kWarningIcon)});
        // A copy is called, because the function may clear or replace `onShown` while it runs,
        // which would destroy it under its own feet.
        if (const auto react = onShown)
            react();
        // Without a list Escape is pressed, so an unexpected dialog closes instead of waiting for
        // ever. The list is removed before any key is pressed, so that a dialog opened by these
        // keys finds its own list in front.
        const auto chords = keys.empty() ? std::vector<display::KeyChord>{kEscape} : keys.front();
        if (!keys.empty())
            keys.erase(keys.begin());
        for (const auto& chord : chords)
            hands_.PressChord(chord);
    }

    static constexpr char16_t kClass[] = u"SettingsMigrationOwner";
    // Must be declared before `hands_`, which is built from it; members are built in the order of
    // their declaration.
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
};

TEST_F(SettingsMigration, TheFirstStartBringsTheNewestOlderProfileAlongAndSaysSo)
{
    MakeOldProfile();
    // An even older profile. 9.1 is below 21.3 as a number, though as text it would sort after it.
    Write(ProfileNamed("tessary-9.1/Menu Sets/Older.tyms"), "<menu-set/>");
    // The link has a menu set's extension but leads out of the older profile, so it must not be
    // brought along.
    fs::create_symlink(ProfileNamed("tessary-9.1/Menu Sets/Older.tyms"), OldProfile() / "Menu Sets/Linked.tyms");
    keys = {{kEnter}};

    StartUp();

    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
    EXPECT_EQ(Read(Profile() / "SuppressedUI.xml"), "<SuppressedUI/>");
    EXPECT_FALSE(fs::exists(Profile() / "Menu Sets/notes.txt"));
    // One older profile is used, and not a mixture: nothing from 9.1 may turn up.
    EXPECT_FALSE(fs::exists(Profile() / "Menu Sets/Older.tyms"));
    EXPECT_FALSE(fs::exists(Profile() / "Menu Sets/Linked.tyms"));
    EXPECT_EQ(Preferences()->GetOpenRecent(), 7);
    EXPECT_EQ(Service()->GetStatus(), Status::kSuccess);
    EXPECT_EQ(Service()->GetPreviousMajorVersion(), 21);
    EXPECT_EQ(Service()->GetPreviousMinorVersion(), 3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "The presets and settings of Tessary 21.3 have been brought along.");
    EXPECT_EQ(shown[0].ok, "OK");
    EXPECT_FALSE(shown[0].cancelShown);
    EXPECT_TRUE(shown[0].successShown);
    EXPECT_FALSE(shown[0].warningShown);
    EXPECT_EQ(gAnalytics.events, std::vector<std::string>{"SeamlessUpdate/Success_Manual/21.3"});
    EXPECT_TRUE(alerts.empty());

    // The next start leaves the profile to the user.
    Stop();
    // `shown` grows across starts, so it is emptied to see the second start alone. A dialog there
    // would be recorded and closed with Escape.
    shown.clear();
    StartUp();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Service()->MigrationRan());
}

TEST_F(SettingsMigration, RetryAfterAFailedCopyMigratesAgain)
{
    MakeOldProfile();
    BlockTheMenuSetCopyUntilTheDialogShows();
    // One list for each dialog: Tab and Space reach Retry in the first, Enter confirms the success
    // in the second.
    keys = {kPressOK, {kEnter}};

    StartUp();

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].message, "Some presets of Tessary 21.3 could not be copied.\nClick Retry to try again.");
    EXPECT_EQ(shown[0].ok, "Retry");
    EXPECT_TRUE(shown[0].cancelShown);
    EXPECT_TRUE(shown[0].warningShown);
    EXPECT_FALSE(shown[0].successShown);
    EXPECT_EQ(shown[1].message, "The presets and settings of Tessary 21.3 have been brought along.");
    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
    EXPECT_EQ(Service()->GetStatus(), Status::kSuccess);
    // The request to retry is used up by the second run; left standing, it would ask for a third.
    EXPECT_FALSE(Service()->GetRetry());
    // A failed run logs its cause and then the older version; the click on Retry and the success
    // of the second run follow.
    EXPECT_EQ(gAnalytics.events, (std::vector<std::string>{"SeamlessUpdate/Failure_Manual/Copy_Error_Presets",
                                                           "SeamlessUpdate/Failure_Manual/21.3",
                                                           "SeamlessUpdate/Action_On_Error_Dialog/Retry_Clicked",
                                                           "SeamlessUpdate/Success_Manual/21.3"}));
}

TEST_F(SettingsMigration, EnterOnAFailureCancelsAndKeepsIt)
{
    MakeOldProfile();
    BlockTheMenuSetCopy();
    // Retrying without mending the cause fails the same way: Enter answers Cancel.
    keys = {{kEnter}};

    StartUp();

    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(Service()->GetStatus(), Status::kCopyErrorPresets);
    EXPECT_FALSE(Service()->GetRetry());
    // The folder in the way was neither replaced nor removed by the failed copy.
    EXPECT_TRUE(fs::is_directory(Profile() / "Menu Sets/Old.tyms"));
    EXPECT_EQ(gAnalytics.events.back(), "SeamlessUpdate/Action_On_Error_Dialog/Retry_Cancelled");

    // The user left the older settings: the next start does not ask again.
    Stop();
    // The folder still blocks the copy, so a new attempt would fail and show a second dialog. The
    // count staying at 1 shows that there was none.
    StartUp();
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(Service()->MigrationRan());
}

TEST_F(SettingsMigration, AFailureRetryMayMendIsTriedAgainAtTheNextStartUntilItIsOver)
{
    MakeOldProfile();
    BlockTheMenuSetCopy();
    // Starts that end before the interface asks the user, as when the program is quit or ends at once.
    const auto startWithoutAnswer = [this] {
        Start(Profile());
        const RunningServices early(kStartupShutdownService);
    };

    startWithoutAnswer();
    EXPECT_TRUE(Service()->MigrationRan());
    EXPECT_EQ(Service()->GetStatus(), Status::kCopyErrorPresets);
    // The marker file is held back as long as a retryable failure has not been answered, and this
    // is what lets the next start try again.
    EXPECT_FALSE(fs::exists(Profile() / ".settings-migrated"));
    Stop();

    // The cause is mended between two starts, without any dialog.
    fs::remove(Profile() / "Menu Sets/Old.tyms");
    startWithoutAnswer();
    EXPECT_TRUE(Service()->MigrationRan());
    EXPECT_EQ(Service()->GetStatus(), Status::kSuccess);
    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
    EXPECT_EQ(Preferences()->GetOpenRecent(), 7);
    Stop();

    // The success has settled the matter, so the third start does not migrate.
    startWithoutAnswer();
    EXPECT_FALSE(Service()->MigrationRan());
}

TEST_F(SettingsMigration, SettingsOlderThanTheOldestReadableAreLeftAndToldOnce)
{
    // This profile has a menu set and no session file, yet the outcome is kIncompatible and not a
    // missing preferences file: the version decides first.
    Write(ProfileNamed("tessary-5.2/Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
    keys = {{kEnter}};

    StartUp();

    EXPECT_EQ(Service()->GetStatus(), Status::kIncompatible);
    EXPECT_FALSE(fs::exists(Profile() / "Menu Sets/Old.tyms"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "None of the presets and settings of Tessary 5.2 could be brought along.\nSettings "
                                "older than VX6 cannot be used by this version of Tessary.\nClick OK to go on with "
                                "the current presets and settings.");
    EXPECT_FALSE(shown[0].cancelShown);
    EXPECT_EQ(gAnalytics.events, (std::vector<std::string>{"SeamlessUpdate/Failure_Manual/Incompatible",
                                                           "SeamlessUpdate/Failure_Manual/5.2"}));

    // Trying again cannot mend it, so the next start leaves it.
    Stop();
    StartUp();
    // `shown` was not cleared, so 1 is still the dialog of the first start.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(Service()->MigrationRan());
}

TEST_F(SettingsMigration, RetryWhileTheCauseStaysShowsTheFailureAgain)
{
    MakeOldProfile();
    BlockTheMenuSetCopy();
    // Two retries and a cancel: the first run and both retries fail, which makes three dialogs.
    keys = {kPressOK, kPressOK, {kEscape}};

    StartUp();

    ASSERT_EQ(shown.size(), 3u);
    for (const Shown& each : shown)
        EXPECT_EQ(each.ok, "Retry");
    EXPECT_EQ(Service()->GetStatus(), Status::kCopyErrorPresets);
    EXPECT_FALSE(Service()->GetRetry());
}

TEST_F(SettingsMigration, EachOutcomeHasItsMessageAndButtons)
{
    const struct {
        Status status;
        const char* message;
        const char* ok;
        bool cancelShown;
    } cases[] = {
        {Status::kNoPermissionsPresets,
         "The presets of Tessary 21.3 could not be read.\nAllow access to the presets, then click Retry.", "Retry",
         true},
        {Status::kCorruptDefaultsFile,
         "Some of the presets and settings of Tessary 21.3 could not be brought along.\nIts preferences file is "
         "damaged, "
         "so the preferences stay as they are.\nClick OK to go on with the current presets and settings.",
         "OK", false},
        {Status::kOldApplicationOpen,
         "Some of the presets and settings of Tessary 21.3 could not be brought along.\nTessary 21.3 is still running. "
         "Quit it, then click Retry.",
         "Retry", true},
        {Status::kMissingDefaultsFile,
         "Tessary 21.3 left no preferences file, so the preferences stay as they are.\nClick OK to go on with the "
         "current presets and settings.",
         "OK", false},
        {Status::kIncompatible,
         "None of the presets and settings of Tessary 21.3 could be brought along.\nSettings older than VX6 cannot be "
         "used by this version of Tessary.\nClick OK to go on with the current presets and settings.",
         "OK", false},
    };
    MakeOldProfile();
    Start(Profile());
    // Run once so that the service knows the older version, whose number 21.3 the messages
    // contain. The loop then sets the outcomes by hand.
    Service()->Migrate();
    for (const auto& each : cases) {
        // With true the new status replaces the present one whatever it is. With false an earlier
        // failure could win, and the cases would affect one another.
        Service()->SetStatus(each.status, true);
        keys = {{kEscape}};
        shown.clear();
        // The dialog has been shown and answered by the time Open returns, so `shown` can be
        // checked at once.
        SettingsMigrationDialog::Open();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].message, each.message);
        EXPECT_EQ(shown[0].ok, each.ok) << each.message;
        EXPECT_EQ(shown[0].cancelShown, each.cancelShown) << each.message;
        EXPECT_TRUE(shown[0].warningShown);
        EXPECT_FALSE(shown[0].successShown);
    }
}

TEST_F(SettingsMigration, OKOnAnOutcomeThatRetryCannotMendAsksForNoRetry)
{
    MakeOldProfile();
    Start(Profile());
    Service()->Migrate();
    Service()->SetStatus(Status::kCorruptDefaultsFile, true);
    keys = {{kEnter}};

    SettingsMigrationDialog::Open();
    RunAnswers();

    EXPECT_EQ(shown.size(), 1u);
    // OK on this dialog merely closes it, even though on a retryable failure the same button means
    // Retry.
    EXPECT_FALSE(Service()->GetRetry());
    // Neither calling Migrate directly nor OK on this outcome logs an event.
    EXPECT_TRUE(gAnalytics.events.empty());
}

TEST_F(SettingsMigration, NothingToMigrateInTheDialogIsReported)
{
    Start(Profile());
    // Names the assertion that the dialog raises when no migration has run, and must exist before
    // the dialog opens.
    ExpectedAssertions expected{"Nothing to migrate, still called out to show a dialog ? Not expected!"};
    SettingsMigrationDialog::Open();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].message.empty());
}

TEST_F(SettingsMigration, WithoutAnOlderProfileNothingHappens)
{
    // None of these names is a version of this profile: one has no number, one lacks the minor
    // part, and one begins with another name.
    fs::create_directories(ProfileNamed("tessary-backup"));
    fs::create_directories(ProfileNamed("tessary-21"));
    fs::create_directories(ProfileNamed("other-21.3"));
    // A newer version's settings may be in forms this one cannot read.
    Write(ProfileNamed("tessary-99.0/SuppressedUI.xml"), "<SuppressedUI/>");
    StartUp();
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(Service()->MigrationRan());
    // No migration ran, so no marker is left either.
    EXPECT_FALSE(fs::exists(Profile() / ".settings-migrated"));
    EXPECT_FALSE(fs::exists(Profile() / "SuppressedUI.xml"));
}

TEST_F(SettingsMigration, TheMenuSaysWhenThereIsNothingToBringAlong)
{
    Start(Profile());
    // Unlike a start, which stays silent when there is no older profile, the menu always owes the
    // user an answer.
    MigrateByHand();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "There are no settings of an earlier version of Tessary to bring along.");
    EXPECT_FALSE(shown[0].cancelShown);
    EXPECT_TRUE(gAnalytics.events.empty());
}

TEST_F(SettingsMigration, TheMenuMigratesByHandOnceConfirmedWheneverAsked)
{
    MakeOldProfile();
    // Has the same name as the older profile's menu set but other content, so the file itself
    // shows whether it was replaced.
    Write(Profile() / "Menu Sets/Old.tyms", "<menu-set name=\"Mine\"/>");
    // Starts the session without the start-up services, so that nothing is migrated before the
    // menu asks for it.
    Start(Profile());

    // Enter and Escape both answer No.
    keys = {{kEnter}};
    MigrateByHand();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "The presets and settings of Tessary 21.3 will replace the current ones of the same "
                                "name. Bring them along?");
    EXPECT_EQ(shown[0].ok, "Yes");
    EXPECT_EQ(shown[0].cancel, "No");
    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Mine\"/>");
    EXPECT_TRUE(gAnalytics.events.empty());

    // Yes, then OK to the outcome, twice.
    for (int time = 0; time < 2; ++time) {
        shown.clear();
        keys = {kPressOK, {kEnter}};
        MigrateByHand();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].message, "The presets and settings of Tessary 21.3 have been brought along.");
        EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
        // Removed after each round, so that the second round has to copy it again and cannot pass
        // on the first one's file.
        fs::remove(Profile() / "Menu Sets/Old.tyms");
    }
    EXPECT_EQ(gAnalytics.events,
              (std::vector<std::string>{"SeamlessUpdate/Success_Manual/21.3", "SeamlessUpdate/Success_Manual/21.3"}));
}

TEST_F(SettingsMigration, TheOlderPreferencesGiveTheirOwnOutcome)
{
    // Without a value no session file is written at all. The two others hold bytes that cannot be
    // read as a session, one with the heading TYSESSN and one without, and both count as damaged.
    const struct {
        const char* name;
        std::optional<std::string> sessionFile;
        Status status;
    } cases[] = {
        {"missing", std::nullopt, Status::kMissingDefaultsFile},
        {"damaged", "TYSESSN\n garbage", Status::kCorruptDefaultsFile},
        {"foreign", "not a session at all", Status::kCorruptDefaultsFile},
    };
    Start(Profile());
    for (const auto& each : cases) {
        const fs::path old = ProfileNamed(std::string("old-") + each.name);
        fs::create_directories(old);
        if (each.sessionFile)
            Write(old / "Session.tydb", *each.sessionFile);

        EXPECT_EQ(Service()->MigrateFrom(TyFile(old), ZqString::Literal("20.0")), each.status) << each.name;
        // A new attempt would meet the same file, so these outcomes must not offer Retry.
        EXPECT_FALSE(IsRetryable(each.status));
        // The current preferences keep their value of 20 when the older ones cannot be read.
        EXPECT_EQ(Preferences()->GetOpenRecent(), 20) << each.name;
    }
    // A folder that does not exist is no failure, in contrast to an existing folder without a
    // session file.
    EXPECT_EQ(Service()->MigrateFrom(TyFile(ProfileNamed("none")), ZqString::Literal("20.0")),
              Status::kNothingToMigrate);

    // A session whose interface preferences were never changed keeps none, which is no damage.
    Stop();
    // Opened and closed without a change, which leaves a session file that holds no interface
    // preferences.
    Start(ProfileNamed("untouched"));
    Stop();
    // MigrateFrom belongs to a running session, and the current profile's was stopped above.
    Start(Profile());
    EXPECT_EQ(Service()->MigrateFrom(TyFile(ProfileNamed("untouched")), ZqString::Literal("20.0")), Status::kSuccess);
    EXPECT_FALSE(Service()->HasPreviousSettings());
}

TEST_F(SettingsMigration, AFailureRetryMayMendIsToldBeforeOneItCannot)
{
    MakeOldProfile();
    // Together with the blocked menu set this gives two failures in one run, of which one status
    // can be kept.
    fs::remove(OldProfile() / "Session.tydb");
    BlockTheMenuSetCopyUntilTheDialogShows();
    keys = {kPressOK, {kEnter}};

    StartUp();

    // Retry first, for the menu set; then the missing preferences, which trying again cannot bring.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].ok, "Retry");
    EXPECT_EQ(shown[0].message, "Some presets of Tessary 21.3 could not be copied.\nClick Retry to try again.");
    EXPECT_EQ(shown[1].ok, "OK");
    EXPECT_FALSE(shown[1].cancelShown);
    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
    // With the menu set copied, the missing preferences are the failure that remains.
    EXPECT_EQ(Service()->GetStatus(), Status::kMissingDefaultsFile);

    // Whatever order the failures come in, and the first of each kind stays.
    const struct {
        std::vector<Status> reported;
        Status kept;
    } cases[] = {
        {{Status::kMissingDefaultsFile, Status::kCopyErrorPresets}, Status::kCopyErrorPresets},
        {{Status::kCopyErrorPresets, Status::kMissingDefaultsFile}, Status::kCopyErrorPresets},
        {{Status::kCorruptDefaultsFile, Status::kMissingDefaultsFile}, Status::kCorruptDefaultsFile},
        {{Status::kNoPermissionsPresets, Status::kCopyErrorDefaultsFile}, Status::kNoPermissionsPresets},
        {{Status::kCopyErrorPresets, Status::kOldApplicationOpen}, Status::kOldApplicationOpen},
    };
    // Each case starts from success, which any failure replaces. A failure that Retry may mend
    // replaces one that it cannot, whichever comes first; between two that it cannot mend, the
    // earlier stays. The older version still running goes further and even replaces a failed copy,
    // which is retryable too.
    for (const auto& each : cases) {
        Service()->SetStatus(Status::kSuccess, true);
        for (const Status status : each.reported)
            Service()->SetStatus(status, false);
        EXPECT_EQ(Service()->GetStatus(), each.kept) << int(each.kept);
    }
}

TEST_F(SettingsMigration, WhileTheOlderVersionRunsNothingIsCopiedUntilItHasQuit)
{
    MakeOldProfile();
    // The older version, running on its own profile.
    auto older = std::make_optional<windows::SharedDesktop>(OldProfile());
    // Being first on the older profile is what marks that version as running. The optional allows
    // it to quit in the middle of the test.
    ASSERT_TRUE(older->IsFirst());
    onShown = [&] {
        // Quits while the second dialog is up, after the first retry has already failed.
        if (shown.size() == 2)
            older.reset();
    };
    // Retry while it still runs tells it again; the user quits it, then cancels.
    keys = {kPressOK, {kEscape}};

    StartUp();

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].message, "Some of the presets and settings of Tessary 21.3 could not be brought along.\n"
                                "Tessary 21.3 is still running. Quit it, then click Retry.");
    EXPECT_EQ(shown[0].ok, "Retry");
    EXPECT_EQ(shown[1].message, shown[0].message);
    // The check for a running version comes before any copying, so nothing is half done.
    EXPECT_FALSE(fs::exists(Profile() / "Menu Sets/Old.tyms"));
    EXPECT_EQ(gAnalytics.events,
              (std::vector<std::string>{
                  "SeamlessUpdate/Failure_Manual/Old_Ty_Open", "SeamlessUpdate/Failure_Manual/21.3",
                  "SeamlessUpdate/Action_On_Error_Dialog/Retry_Clicked", "SeamlessUpdate/Failure_Manual/Old_Ty_Open",
                  "SeamlessUpdate/Failure_Manual/21.3", "SeamlessUpdate/Action_On_Error_Dialog/Retry_Cancelled"}));

    // From the menu the outcome is told as it stands, and Retry, now that it has quit, brings the settings along.
    shown.clear();
    // No confirmation is asked here: the first dialog is the kept failure with its Retry.
    // `onShown` is still set, but resetting the empty optional at the second dialog does nothing.
    keys = {kPressOK, {kEnter}};
    MigrateByHand();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].ok, "Retry");
    EXPECT_EQ(shown[1].message, "The presets and settings of Tessary 21.3 have been brought along.");
    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
}

TEST_F(SettingsMigration, AnOlderProfileThatCannotBeReadFailsForWantOfAccess)
{
    // Permissions do not hold back the administrator, so the older profile would be read and the
    // expected failure would not occur.
    if (geteuid() == 0)
        GTEST_SKIP() << "every folder can be read with the rights of the system's administrator";
    MakeOldProfile();
    fs::permissions(OldProfile(), fs::perms::none);
    keys = {{kEnter}};

    StartUp();
    // The rights are given back before the checks, so that a failed assertion cannot leave an
    // unreadable folder behind.
    fs::permissions(OldProfile(), fs::perms::owner_all);

    EXPECT_EQ(Service()->GetStatus(), Status::kNoPermissions);
    // Enter chose Cancel here, as the dialog offers Retry; hence a single dialog.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].ok, "Retry");
    EXPECT_EQ(shown[0].message, "None of the presets and settings of Tessary 21.3 could be brought along.\nAllow "
                                "access to the presets and settings, then click Retry.");
}

TEST(PreviousProfileTest, FindsTheNewestOlderVersionBesideTheProfile)
{
    TempFolder root;
    // This version is 21.4: its own and newer versions' folders are not brought into it.
    for (const char* name :
         {"tessary", "tessary-9.1", "tessary-20.10", "tessary-20.9", "tessary-21.x", "tessary-22", "tessary-21.4",
          "tessary-21.10", "tessary-99.0", "tessary-21.3.1", "tessary-.3", "tessary-21.-1", "tessary--1.0"})
        fs::create_directories(root / name);
    // Would be the newest older version if it were a folder, so choosing it would show that files
    // are not told apart from folders.
    root.Write("tessary-21.3", "a file, not a profile");

    const auto found = PreviousProfile::Find(TyFile(root / "tessary"));
    ASSERT_TRUE(found);
    // The parts are compared as numbers: 20.10 is newer than 20.9, and 21.10 is newer than this
    // version, 21.4. Names with a missing, negative, extra or non-numeric part are passed over.
    EXPECT_EQ(found->folder.GetPath(), root / "tessary-20.10");
    EXPECT_EQ(found->versionName.GetUTF8String(), "20.10");
}

TEST(PreviousProfileTest, OnlyNewerVersionsBesideTheProfileAreNone)
{
    TempFolder root;
    for (const char* name : {"tessary", "tessary-21.4", "tessary-21.5", "tessary-99.0"})
        fs::create_directories(root / name);
    // 21.4 is this version itself, and equal does not count as older.
    EXPECT_FALSE(PreviousProfile::Find(TyFile(root / "tessary")));
}

} // namespace
