#include "SettingsFixture.h"

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/RunningServices.h"
#include "plugin/workspaces/settings/PreviousProfile.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"

namespace {

InterfacePtr<ISettingsMigrationService> Service()
{
    return FromSession<ISettingsMigrationService>();
}

class SettingsMigration : public SettingsTest {
protected:
    [[nodiscard]] fs::path Profile() const { return ProfileNamed("tessary"); }
    [[nodiscard]] fs::path OldProfile() const { return ProfileNamed("tessary-21.3"); }

    /// An older version's profile with a menu set, a file that is none, a suppression file and Open Recent at 7.
    void MakeOldProfile()
    {
        Start(OldProfile());
        Preferences()->SetOpenRecent(7);
        Stop();
        Write(OldProfile() / "Menu Sets/Old.tyms", "<menu-set name=\"Old\"/>");
        Write(OldProfile() / "Menu Sets/notes.txt", "not a menu set");
        Write(OldProfile() / "SuppressedUI.xml", "<SuppressedUI/>");
    }

    /// Starts the current profile as the host does once its interface is up.
    void StartUp()
    {
        Start(Profile());
        const RunningServices services(kLazyStartupShutdownService);
    }
};

TEST_F(SettingsMigration, BringsTheNewestOlderProfileAlongOnce)
{
    MakeOldProfile();
    Write(ProfileNamed("tessary-9.1/Menu Sets/Older.tyms"), "<menu-set/>");
    fs::create_symlink(ProfileNamed("tessary-9.1/Menu Sets/Older.tyms"), OldProfile() / "Menu Sets/Linked.tyms");

    StartUp();

    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
    EXPECT_EQ(Read(Profile() / "SuppressedUI.xml"), "<SuppressedUI/>");
    EXPECT_FALSE(fs::exists(Profile() / "Menu Sets/notes.txt"));
    EXPECT_FALSE(fs::exists(Profile() / "Menu Sets/Older.tyms"));
    EXPECT_FALSE(fs::exists(Profile() / "Menu Sets/Linked.tyms"));
    EXPECT_EQ(Preferences()->GetOpenRecent(), 7);
    EXPECT_EQ(Service()->GetStatus(), SettingsMigrationStatus::kSuccess);
    EXPECT_EQ(Service()->GetPreviousMajorVersion(), 21);
    EXPECT_EQ(Service()->GetPreviousMinorVersion(), 3);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("21.3"), std::string::npos);
    EXPECT_EQ(gAnalytics.events, std::vector<std::string>{"SeamlessUpdate/Success_Auto/21.3"});

    // The next start leaves the profile to the user.
    Stop();
    alerts.clear();
    StartUp();
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(Service()->MigrationRan());
}

TEST_F(SettingsMigration, AFailedCopyIsReportedAndRetrySucceeds)
{
    MakeOldProfile();
    // A folder in the way of the copy.
    fs::create_directories(Profile() / "Menu Sets/Old.tyms");
    // The user mends it while the alert is up.
    onAlert = [this] {
        fs::remove(Profile() / "Menu Sets/Old.tyms");
        onAlert = {};
    };
    answers = {1};

    StartUp();

    ASSERT_EQ(alerts.size(), 2u);
    EXPECT_NE(alerts[0].find("could not be copied"), std::string::npos);
    EXPECT_NE(alerts[1].find("brought along"), std::string::npos);
    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
    EXPECT_EQ(Service()->GetStatus(), SettingsMigrationStatus::kSuccess);
    EXPECT_TRUE(Service()->GetRetry());
    EXPECT_EQ(gAnalytics.events, (std::vector<std::string>{"SeamlessUpdate/Failure_Auto/Copy_Error_Presets",
                                                           "SeamlessUpdate/Failure_Auto/21.3",
                                                           "SeamlessUpdate/Action_On_Error_Dialog/Retry_Clicked"}));
}

TEST_F(SettingsMigration, CancelAfterAFailureEndsIt)
{
    MakeOldProfile();
    fs::create_directories(Profile() / "Menu Sets/Old.tyms");
    answers = {2};

    StartUp();

    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(Service()->GetStatus(), SettingsMigrationStatus::kCopyErrorPresets);
    EXPECT_FALSE(Service()->GetRetry());
    EXPECT_TRUE(fs::is_directory(Profile() / "Menu Sets/Old.tyms"));
    EXPECT_EQ(gAnalytics.events.back(), "SeamlessUpdate/Action_On_Error_Dialog/Retry_Cancelled");
}

TEST_F(SettingsMigration, TheOlderPreferencesGiveTheirOwnOutcome)
{
    const struct {
        const char* name;
        std::optional<std::string> sessionFile;
        SettingsMigrationStatus status;
    } cases[] = {
        {"missing", std::nullopt, SettingsMigrationStatus::kMissingDefaultsFile},
        {"damaged", "TYSESSN\n garbage", SettingsMigrationStatus::kCorruptDefaultsFile},
        {"foreign", "not a session at all", SettingsMigrationStatus::kCorruptDefaultsFile},
    };
    Start(Profile());
    for (const auto& each : cases) {
        const fs::path old = ProfileNamed(std::string("old-") + each.name);
        fs::create_directories(old);
        if (each.sessionFile)
            Write(old / "Session.tydb", *each.sessionFile);

        EXPECT_EQ(Service()->MigrateFrom(TyFile(old), ZqString::Literal("20.0")), each.status) << each.name;
        EXPECT_FALSE(IsRetryable(each.status));
        EXPECT_EQ(Preferences()->GetOpenRecent(), 20) << each.name;
    }
    EXPECT_EQ(Service()->MigrateFrom(TyFile(ProfileNamed("none")), ZqString::Literal("20.0")),
              SettingsMigrationStatus::kNothingToMigrate);
    EXPECT_FALSE(Service()->HasPreviousSettings());
}

TEST_F(SettingsMigration, WithoutAnOlderProfileNothingHappens)
{
    fs::create_directories(ProfileNamed("tessary-backup"));
    fs::create_directories(ProfileNamed("tessary-21"));
    fs::create_directories(ProfileNamed("other-21.3"));
    StartUp();
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(Service()->MigrationRan());
    EXPECT_FALSE(fs::exists(Profile() / ".settings-migrated"));
}

TEST_F(SettingsMigration, TheMenuMigratesByHandWheneverAsked)
{
    const auto migrate = [] {
        const auto component =
            CreateObject<IActionComponent>(IdFromName<ClassID>("SettingsMigrationManualActionComponentBoss"));
        ASSERT_TRUE(component);
        component->DoAction(nullptr, ActionID{137253}, {}, nullptr);
    };
    Start(Profile());
    migrate();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("no settings of an earlier version"), std::string::npos) << alerts[0];
    EXPECT_TRUE(gAnalytics.events.empty());
    Stop();

    MakeOldProfile();
    Start(Profile());
    // Yes, then OK to the outcome, twice.
    answers = {1, 1, 1, 1};
    migrate();
    migrate();
    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
    EXPECT_EQ(gAnalytics.events,
              (std::vector<std::string>{"SeamlessUpdate/Success_Manual/21.3", "SeamlessUpdate/Success_Manual/21.3"}));
}

TEST_F(SettingsMigration, AMigrationByHandKeepsTheCurrentSettingsUnlessConfirmed)
{
    MakeOldProfile();
    Write(Profile() / "Menu Sets/Old.tyms", "<menu-set name=\"Mine\"/>");
    Start(Profile());
    const auto component =
        CreateObject<IActionComponent>(IdFromName<ClassID>("SettingsMigrationManualActionComponentBoss"));
    ASSERT_TRUE(component);

    // Enter and Escape both answer No.
    component->DoAction(nullptr, ActionID{137253}, {}, nullptr);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("will replace the current ones"), std::string::npos) << alerts[0];
    EXPECT_NE(alerts[0].find("21.3"), std::string::npos) << alerts[0];
    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Mine\"/>");
    EXPECT_TRUE(gAnalytics.events.empty());

    answers = {1};
    component->DoAction(nullptr, ActionID{137253}, {}, nullptr);
    EXPECT_EQ(Read(Profile() / "Menu Sets/Old.tyms"), "<menu-set name=\"Old\"/>");
}

TEST(PreviousProfileTest, FindsTheNewestVersionBesideTheProfile)
{
    TempFolder root;
    for (const char* name : {"tessary", "tessary-9.1", "tessary-21.10", "tessary-21.3", "tessary-21.x", "tessary-22"})
        fs::create_directories(root / name);
    root.Write("tessary-30.0", "a file, not a profile");

    const auto found = PreviousProfile::Find(TyFile(root / "tessary"));
    ASSERT_TRUE(found);
    EXPECT_EQ(found->folder.GetPath(), root / "tessary-21.10");
    EXPECT_EQ(found->versionName.GetUTF8String(), "21.10");
}

} // namespace
