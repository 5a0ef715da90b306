/*
 * Runs the workspace step of a settings migration on real folders and checks the files that
 * arrive, the ones marked for upload and the status left in the session's service. A test names
 * the previous version first, writes files into the old profile, calls Migrate and then looks at
 * the new folder, the marks and the status. The version and the locale steer the renaming, and
 * both live outside the participant, so they must be set before Migrate. The last test needs no
 * profile and checks the name lookup by itself.
 */
#include "SettingsFixture.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ISession.h"
#include "plugin/workspaces/settings/WorkspaceSettingsMigration.h"
#include "plugin/workspaces/settings/api/ISettingsMigrationService.h"
#include "tests/support/ExpectedAssertions.h"

#include <algorithm>
#include <set>

namespace {

/// An older profile's workspaces brought into the current profile by the workspace participant alone.
class WorkspaceMigration : public SettingsTest {
protected:
    WorkspaceMigration() { Start(ProfileNamed("tessary")); }
    // Some tests switch the locale for the whole process; putting it back keeps later tests from
    // running under another product.
    ~WorkspaceMigration() override { WLocaleSetting::SetLocale(locale_); }

    [[nodiscard]] fs::path OldFolder() const { return ProfileNamed("tessary-old/Workspaces"); }
    [[nodiscard]] fs::path NewFolder() const { return ProfileNamed("tessary/Workspaces"); }

    /// The previous version as the service knows it once a migration from it has begun.
    static void PreviousVersion(const char* name)
    {
        FromSession<ISettingsMigrationService>()->MigrateFrom(TyFile(), ZqString::Literal(name));
        // Set after MigrateFrom so that the copy starts from kSuccess, whatever status an earlier
        // Migrate in the same test left.
        FromSession<ISettingsMigrationService>()->SetStatus(SettingsMigrationStatus::kSuccess, true);
    }

    int32_t Migrate()
    {
        // Each call makes a new participant, so marks from an earlier run do not carry over. It is
        // kept in the member because Marked reads it after the copy.
        participant_ = CreateObject<ISettingsMigration>(IdFromName<ClassID>("WorkspaceSettingsMigrationBoss"));
        EXPECT_TRUE(participant_);
        // Copy is given the profile folders, not the Workspaces folders inside them. The -1 for a
        // participant that could not be created matches neither 0 nor 1, the results the tests
        // expect.
        return participant_ ? participant_->Copy(TyFile(OldFolder().parent_path()), TyFile(NewFolder().parent_path()))
                            : -1;
    }

    [[nodiscard]] std::set<std::string> NewFiles() const
    {
        std::set<std::string> names;
        // Iterating a folder that does not exist would throw; here it counts as no files.
        if (fs::is_directory(NewFolder()))
            for (const auto& entry : fs::directory_iterator(NewFolder()))
                names.insert(entry.path().filename().string());
        return names;
    }

    [[nodiscard]] std::set<std::string> Marked() const
    {
        std::set<std::string> names;
        // With no participant, or one of another type, the cast gives null and the result is
        // empty, so an expectation of no marks does not prove by itself that a participant ran.
        // The set also hides a file that is marked twice.
        if (const auto* migration = dynamic_cast<const CSettingsMigration*>(participant_.get()))
            for (const TyFile& file : migration->GetFilesMarkedForUpload())
                names.insert(file.GetFileName().GetUTF8String());
        return names;
    }

    static SettingsMigrationStatus Status() { return FromSession<ISettingsMigrationService>()->GetStatus(); }

private:
    // Initialised before the constructor body runs, so it holds the locale from before Start.
    ZqLocaleId locale_ = WLocaleSetting::GetLocale();
    InterfacePtr<ISettingsMigration> participant_;
};

TEST_F(WorkspaceMigration, BringsEachRunningStateWithItsWorkspace)
{
    PreviousVersion("21.3");
    Write(OldFolder() / "Layout.xml", "saved");
    Write(OldFolder() / "Layout_CurrentWorkspace.xml", "running");
    // Its workspace is neither in the old profile nor among the supplied ones.
    Write(OldFolder() / "Gone_CurrentWorkspace.xml", "orphan");
    // Its workspace is a supplied one.
    Write(OldFolder() / "Typography_CurrentWorkspace.xml", "supplied running");
    // The extension is matched in any case, and the file keeps its own spelling.
    Write(OldFolder() / "Upper.XML", "saved");
    Write(OldFolder() / "notes.txt", "not a workspace");
    Write(ProfileNamed("outside.xml"), "outside");
    // The link has a fitting name and a readable target, so its absence from the new folder shows
    // that links are not followed.
    fs::create_symlink(ProfileNamed("outside.xml"), OldFolder() / "Linked.xml");

    EXPECT_EQ(Migrate(), 0);

    EXPECT_EQ(NewFiles(), (std::set<std::string>{"Layout.xml", "Layout_CurrentWorkspace.xml",
                                                 "Typography_CurrentWorkspace.xml", "Upper.XML"}));
    EXPECT_EQ(Read(NewFolder() / "Layout_CurrentWorkspace.xml"), "running");
    EXPECT_EQ(Read(NewFolder() / "Layout.xml"), "saved");
    // Only the saved workspaces are marked; the running states are copied without a mark.
    EXPECT_EQ(Marked(), (std::set<std::string>{"Layout.xml", "Upper.XML"}));
    EXPECT_EQ(Status(), SettingsMigrationStatus::kSuccess);
}

TEST_F(WorkspaceMigration, AVersionBeforeElevenTwoRenamesWorkspacesNamedAsSuppliedOnes)
{
    // Renaming needs a version below 11.2 and a product other than kQuirel. The 9.0 row also
    // guards the comparison itself: as text, "9.0" sorts after "11.2", so only a comparison by
    // number renames it.
    const struct {
        const char* version;
        ProductFeatureSet product;
        bool renamed;
    } cases[] = {
        {"11.1", ProductFeatureSet::kTessary, true},  {"9.0", ProductFeatureSet::kAllProducts, true},
        {"11.1", ProductFeatureSet::kQuirel, false},  {"11.2", ProductFeatureSet::kTessary, false},
        {"12.0", ProductFeatureSet::kTessary, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.version) + (each.renamed ? " renamed" : " kept"));
        // The cases share one profile, so files of the previous case would otherwise show up in
        // NewFiles. Removing a folder that is not there yet is no error.
        fs::remove_all(OldFolder());
        fs::remove_all(NewFolder());
        WLocaleSetting::SetLocale(ZqLocaleId::Of(each.product, UILanguage::kEnglishUS));
        PreviousVersion(each.version);
        // In lower case on purpose: it still matches the supplied Essentials, and the new name
        // keeps the user's spelling, "essentials 1".
        Write(OldFolder() / "essentials.xml", "saved");
        Write(OldFolder() / "essentials_CurrentWorkspace.xml", "running");
        Write(OldFolder() / "Mine.xml", "mine");

        EXPECT_EQ(Migrate(), 0);

        // Each file arrives once, under one name: no copy is left under the old name beside the renamed one.
        const std::set<std::string> expected =
            each.renamed ? std::set<std::string>{"essentials 1.xml", "essentials 1_CurrentWorkspace.xml", "Mine.xml"}
                         : std::set<std::string>{"essentials.xml", "essentials_CurrentWorkspace.xml", "Mine.xml"};
        EXPECT_EQ(NewFiles(), expected);
        // The running state has to follow its workspace to the new name, or the two would no
        // longer belong together.
        EXPECT_EQ(Read(NewFolder()
                       / (each.renamed ? "essentials 1_CurrentWorkspace.xml" : "essentials_CurrentWorkspace.xml")),
                  "running");
        EXPECT_EQ(Marked(), (std::set<std::string>{each.renamed ? "essentials 1.xml" : "essentials.xml", "Mine.xml"}));
        EXPECT_EQ(Status(), SettingsMigrationStatus::kSuccess);
    }
}

TEST_F(WorkspaceMigration, ARenameNeverReplacesAWorkspaceOfTheNewProfile)
{
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
    PreviousVersion("10.0");
    // Occupies the name that the rename of Essentials would produce.
    Write(NewFolder() / "Essentials 1.xml", "the user's own");
    Write(OldFolder() / "Essentials.xml", "old");

    EXPECT_EQ(Migrate(), 0);

    EXPECT_EQ(Read(NewFolder() / "Essentials 1.xml"), "the user's own");
    // The copy stays under its own name, and is not marked: its step failed.
    EXPECT_EQ(Read(NewFolder() / "Essentials.xml"), "old");
    EXPECT_TRUE(Marked().empty());
}

TEST_F(WorkspaceMigration, FailuresGoToTheStatus)
{
    PreviousVersion("21.3");
    // Nothing to migrate is no failure.
    EXPECT_EQ(Migrate(), 0);
    EXPECT_EQ(Status(), SettingsMigrationStatus::kSuccess);
    EXPECT_FALSE(fs::exists(NewFolder()));

    // A folder in the way of one copy fails that one, and the others still arrive.
    Write(OldFolder() / "A.xml", "a");
    Write(OldFolder() / "A_CurrentWorkspace.xml", "running a");
    Write(OldFolder() / "B.xml", "b");
    fs::create_directories(NewFolder() / "A.xml");
    EXPECT_EQ(Migrate(), 0);
    // One failed file shows in the status alone; the result stays 0, which is kept for a copy that
    // ran through.
    EXPECT_EQ(Status(), SettingsMigrationStatus::kCopyErrorPresets);
    EXPECT_EQ(Read(NewFolder() / "B.xml"), "b");
    // The running state of a workspace that did not arrive stays behind.
    EXPECT_FALSE(fs::exists(NewFolder() / "A_CurrentWorkspace.xml"));

    // A new folder that cannot be made fails the whole copy.
    PreviousVersion("21.3");
    // The old files are still in place, so this run has something to copy and cannot pass as the
    // empty case above.
    fs::remove_all(NewFolder());
    Write(NewFolder(), "a file in the folder's place");
    {
        // Covers the assertion raised by this one call; the inner block ends its life before the
        // status is checked.
        const ExpectedAssertions expected{"Write Access denied to the new pref folder"};
        EXPECT_EQ(Migrate(), 1);
    }
    EXPECT_EQ(Status(), SettingsMigrationStatus::kNoPermissionsPresets);
}

TEST(SuppliedWorkspaceNames, AreTheSuppliedFilesInAnyCase)
{
    for (const char* name : {"Essentials", "TYPOGRAPHY"})
        EXPECT_TRUE(WorkspaceSettingsMigration::IsSuppliedWorkspaceName(ZqString::Literal(name))) << name;
    // "Essentials 1" shows that a renamed workspace no longer counts as supplied. The last name
    // would lead back to a supplied file if it were simply joined to a folder path, and must still
    // be refused.
    for (const char* name : {"Essentials 1", "Mine", "", "../Workspaces/Essentials"})
        EXPECT_FALSE(WorkspaceSettingsMigration::IsSuppliedWorkspaceName(ZqString::Literal(name))) << name;
}

} // namespace
