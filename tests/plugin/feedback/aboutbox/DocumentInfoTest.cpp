/*
 * Checks the texts that describe the loaded plug-ins and the document, then the name and the
 * writing of the document's log file. The writing tests use a small log of known content,
 * registered under its own class ID and created through the object model as any other boss. They
 * compare the finished file byte for byte, and then make the write fail in several ways to see
 * what is left on disk.
 */
#include "plugin/feedback/aboutbox/DocumentInfo.h"
#include "hostlib/document/IDocumentLog.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/streams/StreamUtil.h"
#include "plugin/feedback/aboutbox/AboutBoxIds.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <ranges>
#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;

TEST(DocumentInfoTest, APlugInIsNamedUpToItsFirstDot)
{
    // The cut is at the first dot, not the last: "a.b.c" gives "a", and a name that begins with a
    // dot gives an empty one.
    const std::pair<const char*, const char*> cases[] = {
        {"Frontis.qmod", "Frontis"}, {"Tessary Layout", "Tessary Layout"}, {".hidden", ""}, {"a.b.c", "a"}};
    for (const auto& [name, shortName] : cases)
        EXPECT_EQ(PlugInShortName(name), shortName) << name;
}

TEST(DocumentInfoTest, ListsTheLoadedPlugInsWithTheirVersions)
{
    ExecutionContext context;
    const auto plugIns = FromSession<IPlugInList>();
    ASSERT_TRUE(plugIns);
    plugIns->AddPlugIn({PluginID{1}, "Tessary Layout", "2.1"});
    plugIns->AddPlugIn({PluginID{91137}, "Frontis.qmod", "2.1"});
    plugIns->AddPlugIn({PluginID{5}, "Quiet.qmod", ""});
    plugIns->AddPlugIn({PluginID{1}, "Tessary Layout", "2.2"});
    // Adding ID 1 a second time replaced its version, 2.1 by 2.2, and kept its place at the front.
    // The order is that of adding, not of the IDs, and an empty version leaves no trailing space.
    EXPECT_EQ(LoadedPlugInListText(*plugIns), "Tessary Layout 2.2,\nFrontis 2.1,\nQuiet");
    EXPECT_TRUE(plugIns->IsLoaded(PluginID{5}));
    EXPECT_FALSE(plugIns->IsLoaded(PluginID{6}));
}

TEST(DocumentInfoTest, WithoutADocumentOnlyItsNameFieldSaysSo)
{
    const auto fields = DocumentInfoFields(nullptr);
    ASSERT_EQ(fields.size(), 11u);
    EXPECT_EQ(fields.front(), std::pair(AppInfo::kDocumentName, std::string("No Document")));
    for (const auto& [widget, text] : fields | std::views::drop(1))
        EXPECT_EQ(text, "") << ToNumber(widget);
}

TEST(DocumentInfoTest, TheLogGoesBesideTheDocumentUnderItsBaseNameCutTo23Characters)
{
    // The limit of 23 counts UTF-16 units. The emoji takes two: after 22 digits it would reach 24
    // and is dropped, after 21 it fits exactly. An accented letter counts as one, though it takes
    // two bytes in UTF-8.
    const std::pair<const char*, const char*> cases[] = {
        {"/docs/Plan.tysd", "/docs/Plan Log.txt"},
        {"/docs/12345678901234567890123.tysd", "/docs/12345678901234567890123 Log.txt"},
        {"/docs/123456789012345678901234567890.tysd", "/docs/12345678901234567890123 Log.txt"},
        {"/docs/Notes", "/docs/Notes Log.txt"},
        {"/docs/Été à Pâques, édition complète.tysd", "/docs/Été à Pâques, édition c Log.txt"},
        // A character outside the basic plane is kept whole or left out, never cut in two.
        {"/docs/1234567890123456789012\U0001F600 summer.tysd", "/docs/1234567890123456789012 Log.txt"},
        {"/docs/123456789012345678901\U0001F600 summer.tysd", "/docs/123456789012345678901\U0001F600 Log.txt"},
    };
    for (const auto& [document, log] : cases)
        EXPECT_EQ(DocumentLogFile(TyFile(fs::path(document))).GetPath(), fs::path(log)) << document;
}

/// A log of two lines.
class TwoLineLog final : public CZqUnknown<IDocumentLog> {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("TwoLineLogBoss");
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const std::vector<std::string>& GetEntries() const override { return entries_; }
    void AddEntry(std::string entry) override { entries_.push_back(std::move(entry)); }
    // Only the report form writes the "report" line, so the file shows which form WriteDocumentLog
    // asked for.
    void WriteLog(IZqStream& stream, Form form) const override
    {
        stream.WriteBytes(form == Form::kReport ? "report\n" : "");
        for (const std::string& entry : entries_)
            stream.WriteBytes(entry + "\n");
    }

private:
    std::vector<std::string> entries_{"made", "saved"};
};

// Links the class ID to its implementation at static initialisation, before the fixture's
// CreateObject needs it.
const BossClass kTwoLineLog{TwoLineLog::kBoss, {Implementation<TwoLineLog>()}};

class DocumentLogFileTest : public testing::Test {
protected:
    // Declared first, so that the context exists before log_ is created and is destroyed after it.
    ExecutionContext context_;
    TempFolder folder_;
    InterfacePtr<IDocumentLog> log_ = CreateObject<IDocumentLog>(TwoLineLog::kBoss);
};

TEST_F(DocumentLogFileTest, WritesTheReportAndReplacesAnOlderLog)
{
    ASSERT_TRUE(log_);
    const TyFile file(folder_.Path() / "Plan Log.txt");
    // The old text has 37 characters and the new log 18, so a write that did not truncate the file
    // would leave a tail behind.
    ASSERT_EQ(StreamUtil::WriteFile(file, "an older log, longer than the new one"), kSuccess);
    ASSERT_EQ(WriteDocumentLog(*log_, file), kSuccess);
    std::string written;
    ASSERT_EQ(StreamUtil::ReadFile(file, written), kSuccess);
    EXPECT_EQ(written, "report\nmade\nsaved\n");
}

TEST_F(DocumentLogFileTest, ALogThatCannotBeCompletedIsAFailure)
{
    // The stream opens, but the disk takes no more than a few bytes of it: the failure shows only as it closes.
    const TyFile full(folder_.Path() / "Plan Log.txt");
    // By default this signal ends the process; ignored, a write past the limit simply fails with
    // an error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Four bytes are fewer than the log's 18. Only the soft limit is lowered; keeping the hard one
    // is what allows raising it again.
    const rlimit small{4, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    const ErrorCode error = WriteDocumentLog(*log_, full);
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // may go to a file.
    setrlimit(RLIMIT_FSIZE, &limit);
    EXPECT_NE(error, kSuccess);
    // The part already written is removed, so no truncated log remains.
    EXPECT_FALSE(fs::exists(full.GetPath()));

    // A folder of the log's name, or no folder at all, leaves no stream to write to.
    const TyFile blocked(folder_.Path() / "Plan Log.txt");
    fs::create_directories(blocked.GetPath() / "inside");
    EXPECT_NE(WriteDocumentLog(*log_, blocked), kSuccess);
    EXPECT_TRUE(fs::is_directory(blocked.GetPath()));

    const TyFile nowhere(folder_.Path() / "missing folder" / "Plan Log.txt");
    EXPECT_NE(WriteDocumentLog(*log_, nowhere), kSuccess);
    EXPECT_FALSE(fs::exists(nowhere.GetPath()));
}

} // namespace
