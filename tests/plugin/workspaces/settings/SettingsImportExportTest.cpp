/*
 * Exports settings from one profile and imports them into another through the application's
 * service, then compares files, preferences and alerts. One session is open at a time, so a test
 * that uses two profiles stops the first before it starts the second. Files built by hand, with
 * chosen names or damaged bytes, check that a refused import reports a failure, shows one alert
 * and leaves the profile as it was.
 */
#include "SettingsFixture.h"

#include "hostlib/session/ISession.h"
#include "plugin/workspaces/settings/api/ISettingsImportExportService.h"

#include <fstream>

namespace {

// Asked for at each use, so that no test holds the pointer across a Stop and a Start.
InterfacePtr<ISettingsImportExportService> Service()
{
    return FromApplication<ISettingsImportExportService>();
}

class SettingsImportExport : public SettingsTest {
protected:
    /// A profile with a workspace of each kind, a menu set, a suppression file and changed preferences.
    void FillProfile(const fs::path& profile)
    {
        // Needs an open session on the same profile: the files go to the given folder, but the
        // preferences go to whichever session is running.
        Write(profile / "Workspaces/Layout.xml", "<user-workspace/>");
        Write(profile / "Workspaces/Layout_CurrentWorkspace.xml", "<user-workspace current/>");
        Write(profile / "Menu Sets/Short.tyms", "<menu-set/>");
        Write(profile / "SuppressedUI.xml", "<SuppressedUI/>");
        // These values must differ from those of a fresh profile, or an import that dropped them
        // would go unnoticed. Open Recent, for one, starts at 20.
        Preferences()->SetOpenRecent(7);
        Preferences()->SetTips(0);
        Preferences()->SetShowRibbon(false);
    }

    /// Exports from a filled profile "from" into `file`, and starts a fresh profile "to".
    void ExportAndStartAfresh(const fs::path& file)
    {
        Start(ProfileNamed("from"));
        FillProfile(ProfileNamed("from"));
        ASSERT_EQ(Service()->ExportSettings(TyFile(file)), kSuccess);
        // Closed before the other profile starts; the exported file lies outside both and stays.
        Stop();
        Start(ProfileNamed("to"));
    }
};

TEST_F(SettingsImportExport, ImportIntoAFreshProfileGivesTheSameFilesAndPreferences)
{
    const fs::path file = ProfileNamed("Exported.tyset");
    ExportAndStartAfresh(file);

    ASSERT_EQ(Service()->ImportSettings(TyFile(file)), kSuccess);

    for (const char* name : {"Workspaces/Layout.xml", "Workspaces/Layout_CurrentWorkspace.xml", "Menu Sets/Short.tyms",
                             "SuppressedUI.xml"})
        EXPECT_EQ(Read(ProfileNamed("to") / name), Read(ProfileNamed("from") / name)) << name;
    EXPECT_EQ(Preferences()->GetOpenRecent(), 7);
    EXPECT_EQ(Preferences()->GetTips(), 0);
    EXPECT_FALSE(Preferences()->GetShowRibbon());
    EXPECT_TRUE(alerts.empty());

    // And they are the profile's from then on.
    Stop();
    // Reads the preferences back from the session file, which shows that the import was stored and
    // did not just change the running session.
    Start(ProfileNamed("to"));
    EXPECT_EQ(Preferences()->GetOpenRecent(), 7);
}

TEST_F(SettingsImportExport, LeavesOutWhatIsNotASettingOrLeadsOutOfItsFolder)
{
    Write(ProfileNamed("outside/secret.xml"), "not a setting");
    Start(ProfileNamed("from"));
    FillProfile(ProfileNamed("from"));
    // The link has a fitting folder and extension, so its name alone does not give it away; what
    // it points to lies outside the profile.
    fs::create_symlink(ProfileNamed("outside/secret.xml"), ProfileNamed("from/Workspaces/Linked.xml"));
    Write(ProfileNamed("from/Other.txt"), "not a setting");
    const fs::path file = ProfileNamed("Exported.tyset");
    ASSERT_EQ(Service()->ExportSettings(TyFile(file)), kSuccess);
    Stop();

    Start(ProfileNamed("to"));
    ASSERT_EQ(Service()->ImportSettings(TyFile(file)), kSuccess);
    EXPECT_FALSE(fs::exists(ProfileNamed("to/Workspaces/Linked.xml")));
    EXPECT_FALSE(fs::exists(ProfileNamed("to/Other.txt")));
    // Unsuitable files are passed over one by one: the export succeeds and still carries the real
    // workspace.
    EXPECT_TRUE(fs::exists(ProfileNamed("to/Workspaces/Layout.xml")));
}

/// A settings file as the format has it, with entries of our choosing.
void WriteSettingsFile(const fs::path& file, const std::vector<std::pair<std::string, std::string>>& entries)
{
    // The layout is the 8-byte heading, two 32-bit numbers, the second being the count of entries,
    // then a name and a content for each entry, both preceded by their length. One entry {"a",
    // "bc"} takes 8 + 4 + 4 + (4 + 1) + (4 + 2) = 27 bytes.
    std::string bytes = "TYSETTS\n";
    // Copies the number in the machine's own byte order.
    const auto put32 = [&bytes](uint32_t value) { bytes.append(reinterpret_cast<const char*>(&value), 4); };
    const auto putText = [&](const std::string& text) {
        put32(uint32_t(text.size()));
        bytes += text;
    };
    put32(1);
    put32(uint32_t(entries.size()));
    for (const auto& [name, content] : entries) {
        putText(name);
        putText(content);
    }
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before an import opens it.
    std::ofstream(file, std::ios::binary) << bytes;
}

TEST_F(SettingsImportExport, ImportRefusesANameThatLeadsOutsideAndWritesNothing)
{
    Write(ProfileNamed("outside/keep.xml"), "mine");
    Start(ProfileNamed("to"));
    fs::create_directories(ProfileNamed("to/Menu Sets"));
    // Workspaces itself is the link here. "Workspaces/keep.xml" looks harmless as text, but it
    // would write over outside/keep.xml.
    fs::create_symlink(ProfileNamed("outside"), ProfileNamed("to/Workspaces"));

    // Covers steps to the parent folder, an absolute path, a backslash, dotted and empty
    // components, the profile's own session file, and a plain name below a linked folder.
    const struct {
        const char* name;
    } bad[] = {{"../escaped.xml"}, {"Workspaces/../../escaped.xml"}, {"/tmp/escaped.xml"},   {"Menu Sets/a\\b.tyms"},
               {"Session.tydb"},   {"Workspaces/keep.xml"},          {"Menu Sets/./x.tyms"}, {"Menu Sets//x.tyms"}};
    for (const auto& each : bad) {
        // Cleared in each round, so that a count of one means one alert for this name.
        alerts.clear();
        const fs::path file = ProfileNamed("Bad.tyset");
        // The good entry comes first on purpose. If names were checked one by one during writing,
        // Good.tyms would already be there when the bad name was met.
        WriteSettingsFile(file, {{"Menu Sets/Good.tyms", "<menu-set/>"}, {each.name, "evil"}});

        EXPECT_NE(Service()->ImportSettings(TyFile(file)), kSuccess) << each.name;
        EXPECT_EQ(alerts.size(), 1u) << each.name;
        EXPECT_FALSE(fs::exists(ProfileNamed("to/Menu Sets/Good.tyms"))) << each.name;
    }
    EXPECT_EQ(Read(ProfileNamed("outside/keep.xml")), "mine");
    EXPECT_FALSE(fs::exists(ProfileNamed("escaped.xml")));
    EXPECT_FALSE(fs::exists(ProfileNamed("to/Session.tydb.draft")));
}

TEST_F(SettingsImportExport, ADamagedFileIsReportedAndChangesNothing)
{
    const fs::path file = ProfileNamed("Exported.tyset");
    ExportAndStartAfresh(file);
    // Kept in memory, because the loop writes over the file and every damaged form must start from
    // the intact bytes.
    const std::string whole = Read(file);

    // Cut short, a count far beyond the file, another kind of file, and something after the end.
    const std::string hugeCount("TYSETTS\n\x01\0\0\0\xff\xff\xff\xff", 16);
    // The huge count claims 0xffffffff entries with no bytes after it. Its string is given the
    // length 16 (8 + 4 + 4), since the literal contains zero bytes that would otherwise end it.
    for (const std::string& damaged : {whole.substr(0, whole.size() - 3), std::string("TYSETTS\n\x01"), hugeCount,
                                       std::string("something else entirely"), whole + "x"}) {
        alerts.clear();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        EXPECT_NE(Service()->ImportSettings(TyFile(file)), kSuccess);
        EXPECT_EQ(alerts.size(), 1u);
        EXPECT_FALSE(fs::exists(ProfileNamed("to/Workspaces")));
        // 20 is the fresh profile's value; the exported file holds 7, so 7 here would mean that
        // preferences were taken from a damaged file.
        EXPECT_EQ(Preferences()->GetOpenRecent(), 20);
    }
}

TEST_F(SettingsImportExport, AFailedExportIsReported)
{
    Start(ProfileNamed("from"));
    FillProfile(ProfileNamed("from"));

    // A missing folder cannot take the file, and a folder of that name is not written over.
    EXPECT_NE(Service()->ExportSettings(TyFile(ProfileNamed("missing/Exported.tyset"))), kSuccess);
    ASSERT_EQ(alerts.size(), 1u);
    // The alert has to name the file that could not be written.
    EXPECT_NE(alerts[0].find("Exported.tyset"), std::string::npos);

    const fs::path folder = ProfileNamed("Folder.tyset");
    fs::create_directory(folder);
    EXPECT_NE(Service()->ExportSettings(TyFile(folder)), kSuccess);
    // The alerts were not cleared in between, so two means one for each failed export.
    EXPECT_EQ(alerts.size(), 2u);
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(SettingsImportExport, AnImportThatFailsPartWayLeavesTheProfileAsItWas)
{
    Start(ProfileNamed("to"));
    Write(ProfileNamed("to/Menu Sets/Mine.tyms"), "mine");
    // Written last, after both menu sets: a folder stands in its way.
    fs::create_directories(ProfileNamed("to/Workspaces/Blocked.xml"));
    const fs::path file = ProfileNamed("Partial.tyset");
    // Undoing needs two different things: Mine.tyms replaces a file, so its old bytes must come
    // back, while New.tyms was not there before and must go.
    WriteSettingsFile(file, {{"Menu Sets/Mine.tyms", "theirs"},
                             {"Menu Sets/New.tyms", "<menu-set/>"},
                             {"Workspaces/Blocked.xml", "<user-workspace/>"}});

    EXPECT_NE(Service()->ImportSettings(TyFile(file)), kSuccess);
    EXPECT_EQ(alerts.size(), 1u);
    EXPECT_EQ(Read(ProfileNamed("to/Menu Sets/Mine.tyms")), "mine");
    EXPECT_FALSE(fs::exists(ProfileNamed("to/Menu Sets/New.tyms")));
    EXPECT_TRUE(fs::is_directory(ProfileNamed("to/Workspaces/Blocked.xml")));
}

} // namespace
