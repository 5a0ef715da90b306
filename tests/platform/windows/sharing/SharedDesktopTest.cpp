/*
 * Starts this test program a second time to check that two processes on one profile reach each
 * other's windows. The parent holds the first desktop and a window, spawns the child with the
 * profile in an environment variable, and dispatches messages until the child ends. The child
 * finds the window by class and title, sends and posts to it, and reports its own checks through
 * its exit status; the parent's log then shows what arrived. The other tests check within one
 * process which desktop counts as first.
 */
#include "tests/platform/windows/MessageLog.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/sharing/SharedDesktop.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <thread>

extern char** environ;

namespace {

// Carries the profile's path to the child and also marks it as one: without the variable, the
// child's test skips itself in an ordinary run.
constexpr const char* kProfileVariable = "FRONTIS_SHARED_DESKTOP_PROFILE";
constexpr const char16_t* kTitle = u"First launch";

/// What the second launch does: it finds the first one's window, and hands it a number by post and by send.
TEST(SharedDesktopSecondLaunch, FindsAndTalksToTheFirst)
{
    const char* profile = std::getenv(kProfileVariable);
    if (!profile)
        GTEST_SKIP() << "started by SharedDesktop.ASecondLaunchFindsAndPostsToTheFirst";
    const windows::SharedDesktop desktop(profile);
    ASSERT_FALSE(desktop.IsFirst());
    const HWND first = FindWindowW(MessageLog::kClass, kTitle);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(IsWindow(first));
    EXPECT_EQ(FindWindowW(MessageLog::kClass, u"No such title"), nullptr);
    // Both processes register the same string, so the number the child sends is the one the parent
    // looks up in its log.
    const UINT handover = RegisterWindowMessageW(u"Frontis.Handover");
    EXPECT_EQ(SendMessageW(first, WM_SETTEXT, 0, 0), 0) << "a pointer of this process means nothing there";
    // A send waits for its answer, so this returns only because the parent keeps taking messages
    // meanwhile.
    EXPECT_EQ(SendMessageW(first, handover, 7, 0), 0);
    EXPECT_TRUE(PostMessageW(first, handover, 42, -5));
}

pid_t StartSecondLaunch(const std::filesystem::path& profile)
{
    // Has to live until the spawn call below, as the environment list holds a pointer into it.
    const std::string variable = std::string(kProfileVariable) + "=" + profile.string();
    std::vector<char*> environment{const_cast<char*>(variable.c_str())};
    for (char** entry = environ; *entry; ++entry)
        environment.push_back(*entry);
    environment.push_back(nullptr);
    // The child is this same executable, narrowed by the filter to the second launch's test.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SharedDesktopSecondLaunch.*";
    char* arguments[] = {program.data(), filter.data(), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environment.data()) != 0)
        return -1;
    return child;
}

TEST(SharedDesktop, ASecondLaunchFindsAndPostsToTheFirst)
{
    const TempFolder profile;
    display::OffscreenDisplay display;
    MessageLog log;
    const windows::SharedDesktop desktop(profile.Path());
    ASSERT_TRUE(desktop.IsFirst());
    struct stat socket { };
    ASSERT_EQ(stat((profile / ".desktop").c_str(), &socket), 0);
    EXPECT_EQ(socket.st_mode & 0777, 0600u) << "only the user may open it";

    const HWND window = log.Create(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);
    SetWindowTextW(window, kTitle);
    const UINT handover = RegisterWindowMessageW(u"Frontis.Handover");
    // Drops what creating and titling the window logged, so that a WM_SETTEXT found at the end
    // could only have come later.
    log.Clear();

    const pid_t child = StartSecondLaunch(profile.Path());
    ASSERT_GT(child, 0);
    const HANDLE ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    int status = -1;
    // Waiting for the child blocks, so it has a thread of its own; blocking here instead would
    // leave the child's send unanswered and both processes stuck.
    std::thread watcher([&] {
        waitpid(child, &status, 0);
        SetEvent(ended);
    });
    // The first launch keeps taking its messages, as its loop would, until the second has done.
    while (MsgWaitForMultipleObjects(1, &ended, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    // The thread writes the status, so it is joined before the status is read.
    watcher.join();
    MSG message;
    // The child's last post may still be queued when its end is noticed, hence one more round.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    CloseHandle(ended);

    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the second launch's checks failed";
    const auto handed = log.Find(handover);
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(handed[0].wParam, 7u);
    EXPECT_EQ(handed[1].wParam, 42u);
    EXPECT_EQ(handed[1].lParam, -5);
    EXPECT_TRUE(log.Find(WM_SETTEXT).empty());
}

TEST(SharedDesktop, AProfileLeftByAnEndedProcessIsTakenOver)
{
    const TempFolder profile;
    {
        const windows::SharedDesktop first(profile.Path());
    }
    // An ordinary file now stands where the socket belongs, and must not keep the next desktop
    // from being first.
    profile.Write(".desktop", "left over");
    const windows::SharedDesktop again(profile.Path());
    EXPECT_TRUE(again.IsFirst());
}

TEST(SharedDesktop, AProfileTooDeepForASocketPathStillMeetsItsLaterProcesses)
{
    const TempFolder root;
    // Two names of 60 characters exceed the 108 bytes that a Linux socket address has for its
    // path.
    const auto profile = root / std::filesystem::path(std::string(60, 'p')) / std::string(60, 'q');
    std::filesystem::create_directories(profile);
    const windows::SharedDesktop first(profile);
    EXPECT_TRUE(first.IsFirst());
    const windows::SharedDesktop later(profile);
    EXPECT_FALSE(later.IsFirst());
    const windows::SharedDesktop elsewhere(root.Path());
    EXPECT_TRUE(elsewhere.IsFirst()) << "another profile is another desktop";
}

} // namespace
