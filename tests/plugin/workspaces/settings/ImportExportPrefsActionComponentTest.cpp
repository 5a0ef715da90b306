/*
 * Runs the import and export menu actions on a real session, with test classes in place of the
 * file dialogs and the usage logger. Those classes answer from and write into two globals,
 * gRecorded and gAnalytics, which a test fills before an action and reads after it. Both are reset
 * when a fixture is built, so any setting must be made in the test body.
 */
#include "SettingsFixture.h"

#include "hostlib/actions/IActionStateList.h"
#include "hostlib/dialogs/IFileChooser.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "plugin/workspaces/settings/DefaultExportFileName.h"
#include "plugin/workspaces/settings/ImportExportPrefsActionComponent.h"

namespace {

/// What the file dialogs answer and were asked, and what analytics heard.
struct Recorded {
    // Empty means that the user cancels: ShowDialog then returns false.
    std::optional<fs::path> choice;
    std::u16string proposedName;
    std::vector<std::string> titles;
};
Recorded gRecorded;

// Holds what the open and save dialogs share. Calls that have no bearing on these tests do
// nothing.
template <class Interface>
class ChooserBase : public CZqUnknown<Interface> {
public:
    using CZqUnknown<Interface>::CZqUnknown;
    void SetOwner(HWND) override { }
    void SetFolder(const std::filesystem::path&) override { }
    // Kept as translated text, so that tests compare what the user would read.
    void SetTitle(const ZqString& title) override { gRecorded.titles.push_back(title.Translated().GetUTF8String()); }
    void AddFilter(const ZqString&, std::vector<std::string>) override { }
    void SetCustomControls(const InterfacePtr<IControlView>&) override { }
    bool ShowDialog() override { return gRecorded.choice.has_value(); }
    // After a cancelled dialog this gives an empty path instead of throwing, as value() on an
    // empty optional would.
    [[nodiscard]] TyFile GetChosenFile() const override { return TyFile(gRecorded.choice.value_or(fs::path())); }
    [[nodiscard]] int32_t GetChosenFilter() const override { return 0; }
};

class OpenChooser final : public ChooserBase<IOpenFileChooser> {
public:
    using ChooserBase::ChooserBase;
};

class SaveChooser final : public ChooserBase<ISaveFileChooser> {
public:
    using ChooserBase::ChooserBase;
    // Kept as it was proposed; the file that is written comes from the test's choice, not from
    // this name.
    void SetFileName(const ZqString& name) override { gRecorded.proposedName = name.GetWideString(); }
};

class Analytics final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool IsEnabled() const override { return gAnalytics.enabled; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        // The three parts are joined with slashes, so that a whole sequence of events can be
        // compared as one list of strings.
        gAnalytics.events.push_back(std::string(category) + "/" + std::string(name) + "/" + std::string(value));
    }
};

// These objects have namespace scope, so the test classes are tied to their bosses for the whole
// program and not for a single test.
const AddIn kTestOpenChooser{kOpenFileChooserBoss, {Implementation<OpenChooser>()}};
const AddIn kTestSaveChooser{kSaveFileChooserBoss, {Implementation<SaveChooser>()}};
const AddIn kTestAnalytics{kSessionBoss, {Implementation<Analytics>()}};

class ImportExportActions : public SettingsTest {
protected:
    // The base constructor has already reset gAnalytics; this clears what the dialogs recorded,
    // including the choice.
    ImportExportActions() { gRecorded = {}; }

    static void Do(ActionID action)
    {
        // A new component is made for every action, so nothing a component remembers can pass from
        // one action to the next.
        const auto component =
            CreateObject<IActionComponent>(IdFromName<ClassID>("ImportExportPrefsActionComponentBoss"));
        ASSERT_TRUE(component);
        component->DoAction(nullptr, action, {}, nullptr);
    }
};

TEST_F(ImportExportActions, UpdateEnablesOnlyTheManualMigration)
{
    Start(ProfileNamed("tessary"));
    ActionStateList actions;
    actions.Add(kImportUserSettingsAction, IActionStateList::kDisabled);
    actions.Add(kMigrateSettingsAction, IActionStateList::kDisabled);
    // Starts as enabled and checked, so that the last check can tell an untouched state from one
    // that was set again to plain enabled.
    actions.Add(kExportUserSettingsAction, IActionStateList::kEnabledChecked);
    const auto component = CreateObject<IActionComponent>(IdFromName<ClassID>("ImportExportPrefsActionComponentBoss"));
    component->UpdateActionStates(nullptr, &actions, {}, nullptr);

    // The index follows the order of the Add calls: 0 is import, 1 the migration, 2 export.
    EXPECT_EQ(actions.GetNthActionState(0), IActionStateList::kDisabled);
    EXPECT_EQ(actions.GetNthActionState(1), IActionStateList::kEnabled);
    EXPECT_EQ(actions.GetNthActionState(2), IActionStateList::kEnabledChecked);
}

TEST_F(ImportExportActions, ExportThenImportThroughTheMenuWithItsEvents)
{
    // Lies beside both profiles and not in either, so it is still there once the first session has
    // closed.
    const fs::path file = ProfileNamed("Chosen.tyset");
    Start(ProfileNamed("from"));
    Write(ProfileNamed("from/Workspaces/Layout.xml"), "<user-workspace/>");
    // 9 differs from the 20 that a fresh profile has, so finding 9 after the import shows that it
    // was carried over.
    Preferences()->SetOpenRecent(9);
    // The same path answers both dialogs: it is the target of the export and then the source of
    // the import.
    gRecorded.choice = file;
    Do(kExportUserSettingsAction);
    EXPECT_TRUE(fs::exists(file));
    // Checked up to the language and platform only, because the day that follows changes.
    EXPECT_TRUE(gRecorded.proposedName.starts_with(u"Ty_Settings_21_4_enUS_Linux_"));
    Stop();

    Start(ProfileNamed("to"));
    Do(kImportUserSettingsAction);
    EXPECT_EQ(Read(ProfileNamed("to/Workspaces/Layout.xml")), "<user-workspace/>");
    EXPECT_EQ(Preferences()->GetOpenRecent(), 9);
    EXPECT_EQ(gRecorded.titles, (std::vector<std::string>{"Export Settings", "Import Settings"}));
    EXPECT_EQ(gAnalytics.events,
              (std::vector<std::string>{"ImportExportUserSettings/ExportUserSettings/ExportStarted",
                                        "ImportExportUserSettings/ImportUserSettings/ImportStarted"}));
}

TEST_F(ImportExportActions, CancellingADialogDoesNothingButSaySo)
{
    Start(ProfileNamed("tessary"));
    Do(kImportUserSettingsAction);
    Do(kExportUserSettingsAction);
    // An ID that is none of this component's actions: it opens no dialog and adds no event to the
    // four below.
    Do(ActionID{1});
    EXPECT_EQ(gAnalytics.events,
              (std::vector<std::string>{"ImportExportUserSettings/ImportUserSettings/ImportStarted",
                                        "ImportExportUserSettings/ImportUserSettings/OSDialogCancel",
                                        "ImportExportUserSettings/ExportUserSettings/ExportStarted",
                                        "ImportExportUserSettings/ExportUserSettings/OSDialogCancel"}));
    EXPECT_TRUE(alerts.empty());
}

TEST_F(ImportExportActions, WithAnalyticsOffNothingIsLoggedAndExportStillWorks)
{
    // Has to come after the fixture's constructor, which switches the logger back on.
    gAnalytics.enabled = false;
    gRecorded.choice = ProfileNamed("Chosen.tyset");
    Start(ProfileNamed("tessary"));
    Do(kExportUserSettingsAction);
    EXPECT_TRUE(fs::exists(ProfileNamed("Chosen.tyset")));
    EXPECT_TRUE(gAnalytics.events.empty());
}

TEST(DefaultExportFileNameTest, NamesTheVersionLanguageAndDayWithoutLeadingZeros)
{
    using namespace std::chrono;
    // The day is passed in, so the result does not depend on the clock. 5 March ends the name as
    // 3_5, not 03_05.
    EXPECT_EQ(DefaultExportFileName(ZqLocaleId{}, year(2026) / March / 5).GetUTF8String(),
              "Ty_Settings_21_4_enUS_Linux_2026_3_5");
}

} // namespace
