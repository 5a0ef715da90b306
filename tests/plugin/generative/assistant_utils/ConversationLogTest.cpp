/*
 * Drives a ConversationLog against a fresh temporary profile and checks both what it holds in
 * memory and what reaches the disk. Lines written while no log is open are held; the next open
 * that succeeds writes a header and then the held lines, and a close adds a footer. An open that
 * fails leaves the log closed and the held lines in place. The fixture sets the profile folder
 * before each test body, and the tests read the files back by identifier.
 */
#include "plugin/generative/assistant_utils/ConversationLog.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/TyFile.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class ConversationLogTest : public testing::Test {
protected:
    // Members are built before this body runs, so the log already exists when the profile folder
    // is set.
    ConversationLogTest() { FileUtils::SetProfileFolder(TyFile(profile.Path())); }

    [[nodiscard]] std::filesystem::path LogFolder() const
    {
        // Asked anew at each call, so the path follows the profile folder that is set at that
        // moment.
        return FileUtils::GetAppLocalCachedDataFolder(ConversationLog::kFolderName).GetPath();
    }

    [[nodiscard]] std::vector<std::string> Lines(const std::string& id) const
    {
        // A file that cannot be opened gives an empty list, so callers check the size or use at()
        // before they index.
        std::ifstream file(LogFolder() / (id + ".log"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // Declared before the log and so destroyed after it: the folder is still there when the log
    // goes.
    TempFolder profile;
    ConversationLog log;
};

const std::string kSeparator(49, '=');
// Has to match the whole string, so a fraction of a second or a time zone after the seconds would
// fail.
const auto kTime = MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}");

} // namespace

TEST_F(ConversationLogTest, HeldLinesGoBelowTheHeaderOfTheFirstLogOpened)
{
    log.WriteLogLine("curl -X POST \\");
    // One call with a newline inside counts as two lines in the file.
    log.WriteLogLine("answer\nover two lines");
    log.OpenConversationLog("conv-1");
    ASSERT_TRUE(log.IsOpen());
    EXPECT_EQ(log.GetLogFilePath(), (LogFolder() / "conv-1.log").string());
    EXPECT_TRUE(log.GetPendingLines().empty());
    log.WriteLogLine("after");
    log.CloseConversationLog();
    EXPECT_EQ(log.GetLogFilePath(), "");

    const auto lines = Lines("conv-1");
    // Five header lines, four written lines and three footer lines: 5 + 4 + 3 = 12.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], kSeparator);
    EXPECT_EQ(lines[1], "Creative Assistant Log");
    EXPECT_EQ(lines[2], "Conversation ID: conv-1");
    EXPECT_THAT(lines[3].substr(0, 9), "Started: ");
    EXPECT_THAT(lines[3].substr(9), kTime);
    EXPECT_EQ(lines[4], kSeparator);
    EXPECT_THAT(std::vector(lines.begin() + 5, lines.begin() + 9),
                ElementsAre("curl -X POST \\", "answer", "over two lines", "after"));
    EXPECT_EQ(lines[9], kSeparator);
    EXPECT_EQ(lines[10].substr(0, 12), "Log closed: ");
    EXPECT_THAT(lines[10].substr(12), kTime);
    EXPECT_EQ(lines[11], kSeparator);
}

TEST_F(ConversationLogTest, AnotherConversationClosesTheLogAndTheSameOneAppends)
{
    log.OpenConversationLog("a");
    log.WriteLogLine("one");
    log.OpenConversationLog("b");
    log.WriteLogLine("two");
    log.OpenConversationLog("a");
    log.WriteLogLine("three");
    log.CloseConversationLog();
    log.CloseConversationLog(); // nothing open: nothing written

    const auto a = Lines("a");
    // Two runs of nine lines each: five of header, one written, three of footer. The second header
    // starts at 9, which puts its identifier at 11, "three" at 14 and the last footer at 15 to 17.
    ASSERT_EQ(a.size(), 18u);
    EXPECT_EQ(a[5], "one");
    EXPECT_EQ(a[7].substr(0, 12), "Log closed: ");
    EXPECT_EQ(a[11], "Conversation ID: a");
    EXPECT_EQ(a[14], "three");
    EXPECT_EQ(a[15], kSeparator);
    EXPECT_EQ(a[17], kSeparator);
    const auto b = Lines("b");
    // Nine lines include a footer, although "b" was never closed by name: opening "a" again did
    // it.
    ASSERT_EQ(b.size(), 9u);
    EXPECT_EQ(b[5], "two");
}

TEST_F(ConversationLogTest, AnIdentifierThatIsNotAFileNameOpensNothing)
{
    // Two dots are refused even inside a name, as in "x..y", and not only as a path step.
    for (const std::string id : {"", "../escape", "a/b", "a\\b", "c:d", "..", "x..y"}) {
        log.WriteLogLine("held " + id);
        log.OpenConversationLog(id);
        EXPECT_FALSE(log.IsOpen()) << id;
        EXPECT_EQ(log.GetLogFilePath(), "") << id;
    }
    // Seven identifiers with one held line each; a failed open neither drops nor repeats any.
    EXPECT_EQ(log.GetPendingLines().size(), 7u);
    // Where "../escape" would land if it were joined to the log folder; "a/b" would need the
    // folder "a" checked next.
    EXPECT_FALSE(std::filesystem::exists(LogFolder().parent_path() / "escape.log"));
    EXPECT_FALSE(std::filesystem::exists(LogFolder() / "a"));

    // The held lines are not lost: the next good identifier gets them.
    log.OpenConversationLog("good");
    // Read while the log is still open, so the held lines must have reached the file by the time
    // the open returns.
    EXPECT_EQ(Lines("good").at(5), "held ");
    EXPECT_EQ(Lines("good").at(11), "held x..y");
}

TEST_F(ConversationLogTest, AFolderThatCannotBeWrittenLeavesTheLogClosedAndTheLinesHeld)
{
    // Makes the parent only, which leaves the log folder's own name free for a plain file.
    std::filesystem::create_directories(LogFolder().parent_path());
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the log is opened.
        std::ofstream(LogFolder()) << "a file where the folder would go";
    }
    log.WriteLogLine("kept");
    testing::internal::CaptureStderr();
    log.OpenConversationLog("c");
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(log.IsOpen());
    // The name of the log folder is taken, yet the error expected is the one for opening the file,
    // not the one for making the folder.
    EXPECT_EQ(error, "ERROR: Failed to open log file for writing: " + (LogFolder() / "c.log").string()
                         + "\n  Check file permissions and disk space\n");
    EXPECT_THAT(log.GetPendingLines(), ElementsAre("kept"));
}

TEST_F(ConversationLogTest, WithoutACacheFolderOrALogFolderNothingOpensAndTheLinesStay)
{
    log.WriteLogLine("kept");

    // A file where the cache folder would go: the log folder cannot be made inside it.
    std::filesystem::create_directories(LogFolder().parent_path().parent_path());
    {
        std::ofstream(LogFolder().parent_path()) << "a file where the caches would go";
    }
    testing::internal::CaptureStderr();
    log.OpenConversationLog("c");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR: Failed to create log directory: " + LogFolder().string() + "\n");
    EXPECT_FALSE(log.IsOpen());

    // No profile, so no cache folder at all.
    FileUtils::SetProfileFolder(TyFile());
    {
        // In a block of its own, so the expected assertion covers this one open and nothing later.
        const ExpectedAssertions noProfile{"No profile folder"};
        testing::internal::CaptureStderr();
        log.OpenConversationLog("c");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: Failed to get Tessary cache directory for logs\n");
    }
    EXPECT_FALSE(log.IsOpen());
    EXPECT_EQ(log.GetLogFilePath(), "");
    // Two opens failed for different reasons, and the line is still held exactly once.
    EXPECT_THAT(log.GetPendingLines(), ElementsAre("kept"));
}
