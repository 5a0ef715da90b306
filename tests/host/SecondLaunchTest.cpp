/*
 * Checks that a program started on a profile already in use passes its file or address to the
 * running one and exits. The first tests cover the text that carries the paths and the names of
 * the shared mappings. The others use real processes: HandOver starts a first launch, joins its
 * shared desktop, runs a second launch to its end, closes the first by a window message and
 * collects both exit codes. What the first one did is read from its standard error.
 */
#include "host/app/startup/SecondLaunch.h"
#include "host/app/startup/HandOverText.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/sharing/SharedDesktop.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

extern char** environ;

namespace {

using testing::HasSubstr;
using testing::Not;

TEST(HandOverText, SplitsWhatItJoins)
{
    // Spaces, quotes inside a name, letters outside ASCII and an empty list are the cases where
    // joining and splitting could disagree.
    const std::vector<std::vector<std::string>> cases{
        {"/a/b.ty"},
        {"/with space/x.ty", "/other.ty"},
        {"/odd\"quote\".ty", "/ünïcode.ty"},
        {},
    };
    for (const auto& paths : cases)
        EXPECT_EQ(hand_over_text::Split(hand_over_text::Join(paths)), paths);
}

TEST(HandOverText, ReadsBareWordsAndAnUnclosedQuote)
{
    // Extra spaces make no empty entries, and a quote that is never closed runs to the end, so its
    // space stays in the name.
    EXPECT_EQ(hand_over_text::Split(u"  /a.ty  \"/b c"), (std::vector<std::string>{"/a.ty", "/b c"}));
}

TEST(SecondLaunch, NamesItsMappingsAsTheFrameReadsThem)
{
    // The number is added in decimal straight after the prefix, with nothing between them.
    EXPECT_EQ(second_launch::OpenFilesMappingName(u"Quirel1.0_ZqOPENFILES", 4711), u"Quirel1.0_ZqOPENFILES4711");
    EXPECT_EQ(second_launch::UriMappingName(4711), u"UriInvocation4711");
}

std::filesystem::path BuiltProgram()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "tessary";
}

/// Polls in real time: the other process runs on its own clock.
template <typename Condition>
bool Eventually(Condition condition)
{
    // A steady clock, so a change of the system time cannot shorten or stretch the minute allowed.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

/// The first program on a profile, headless, playing a script that ends by holding it open; its standard error goes
/// to a file.
class FirstLaunch {
public:
    FirstLaunch(const TempFolder& folder, const std::string& script)
        : folder_(folder)
    {
        // These strings are kept as locals because the argument list holds bare pointers into
        // them, which have to last until posix_spawn returns.
        const std::string program = BuiltProgram().string();
        const std::string profile = Profile();
        const std::string drive = folder.Write("first.txt", script).string();
        const std::string errors = (folder / "first.err").string();
        std::vector<const char*> arguments{program.c_str(), "--headless",  "--profile", profile.c_str(),
                                           "--drive",       drive.c_str(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        // Emptied at the start, so Errors never shows the output of an earlier launch.
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // A failed spawn gives an error number and leaves the process ID unspecified, so it is set
        // to -1 for Started and the destructor to see.
        if (posix_spawn(&child_, program.c_str(), &actions, nullptr, const_cast<char**>(arguments.data()), environ)
            != 0)
            child_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }

    ~FirstLaunch()
    {
        // For a test that stopped before Wait: the process would otherwise hold the profile open
        // for good. After Wait the ID is -1 and nothing is killed.
        if (child_ > 0)
            kill(child_, SIGKILL), Wait();
    }

    // Two copies would both kill and wait for the same process.
    FirstLaunch(const FirstLaunch&) = delete;
    FirstLaunch& operator=(const FirstLaunch&) = delete;

    [[nodiscard]] std::string Profile() const { return (folder_ / "profile").string(); }
    [[nodiscard]] std::string Errors() const { return folder_.Read("first.err"); }
    [[nodiscard]] bool Started() const { return child_ > 0; }

    /// Answers the exit code, or -1 when it did not exit.
    int Wait()
    {
        int status = 0;
        // The ID is cleared as it is used, since after the wait the system may give the same
        // number to another process.
        if (waitpid(std::exchange(child_, -1), &status, 0) < 0)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    // A reference, so the folder has to outlive this object.
    const TempFolder& folder_;
    pid_t child_ = -1;
};

/// A later launch on the same profile, run to its end; answers its exit code.
int RunSecond(const std::string& profile, const std::string& argument, const TempFolder& folder)
{
    // Started inside the folder, so a bare file name as argument is relative to it. The quotes
    // keep the shell from treating the "?" of an address as a pattern.
    const std::string command = "cd '" + folder.Path().string() + "' && '" + BuiltProgram().string()
                                + "' --headless --profile '" + profile + "' '" + argument + "' 2>second.err </dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Plays a first launch with `script`, lets a second one hand over `argument`, then closes the first as another
/// process may, by its frame's WM_CLOSE.
class SecondLaunchProgram : public testing::Test {
protected:
    struct Outcome {
        int second = -1;
        int first = -1;
        std::string firstErrors;
    };

    Outcome HandOver(const std::string& script, const std::string& argument)
    {
        FirstLaunch first(folder_, script);
        EXPECT_TRUE(first.Started());
        // Only once the first one holds the profile may this test join it; otherwise it would be the first.
        EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(folder_ / "profile/.desktop"); }));
        Outcome outcome;
        {
            // Joining the desktop is what lets this process find the other one's window and post
            // to it. The scope ends before the wait below, so the test has left by then.
            const windows::SharedDesktop desktop(first.Profile());
            EXPECT_FALSE(desktop.IsFirst());
            HWND frame = nullptr;
            // The profile is taken before the frame is open, so the window has to be waited for
            // separately. The condition also stores the handle for the close.
            EXPECT_TRUE(Eventually([&] { return (frame = FindWindowW(u"TARNApplicationContainer", nullptr)); }));
            outcome.second = RunSecond(first.Profile(), argument, folder_);
            // Posted after the second launch has exited, so the first was still running while it
            // was handed its argument.
            PostMessageW(frame, WM_CLOSE, 0, 0);
        }
        outcome.first = first.Wait();
        // Read once the process has ended, when nothing more can be written.
        outcome.firstErrors = first.Errors();
        return outcome;
    }

    TempFolder folder_;
};

TEST_F(SecondLaunchProgram, HandsItsFileToTheRunningOneAndExits)
{
    const std::string sample = folder_.Read(std::filesystem::absolute("../../resources/samples/brochure.tysd"));
    ASSERT_FALSE(sample.empty());
    folder_.Write("letter.tysd", sample);
    // The name is given relative to the folder, yet the first launch has to report the full path,
    // since its own working directory may be another.
    const auto outcome = HandOver("hold\n", "letter.tysd");
    EXPECT_EQ(outcome.second, 0) << folder_.Read("second.err");
    EXPECT_EQ(folder_.Read("second.err"), "");
    EXPECT_THAT(outcome.firstErrors, HasSubstr("Opening " + (folder_ / "letter.tysd").string() + "\n"));
    EXPECT_EQ(outcome.first, 0) << outcome.firstErrors;
}

TEST_F(SecondLaunchProgram, HandsItsUriToTheRunningOne)
{
    const auto outcome = HandOver("hold\n", "vlmid://open?id=7");
    EXPECT_EQ(outcome.second, 0) << folder_.Read("second.err");
    // An address is passed on as it stands and is not joined to a folder like a file name.
    EXPECT_THAT(outcome.firstErrors, HasSubstr("Opening vlmid://open?id=7\n"));
    EXPECT_EQ(outcome.first, 0) << outcome.firstErrors;
}

TEST_F(SecondLaunchProgram, IsDroppedWithABeepWhileADialogBlocks)
{
    // The file is never written, as the request has to be dropped before anyone opens it. The
    // second launch still exits with 0, and the first can still be closed with its dialog up.
    const auto outcome = HandOver("modal on\nhold\n", "letter.ty");
    EXPECT_EQ(outcome.second, 0) << folder_.Read("second.err");
    EXPECT_THAT(outcome.firstErrors, HasSubstr("tessary: beep\n"));
    EXPECT_THAT(outcome.firstErrors, Not(HasSubstr("Opening")));
    EXPECT_EQ(outcome.first, 0) << outcome.firstErrors;
}

} // namespace
