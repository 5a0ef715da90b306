// The threads' part of the layer in a program that has no windows and no display, as the HTTP layer has it.

#include "platform/windows/core/Hooks.h"
#include "platform/windows/core/LastError.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/core/ThreadMessages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

// A hook procedure that does nothing of its own, for tests that need a valid one to install.
LRESULT PassOn(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

TEST(ThreadsWithoutWindows, TheProgramHasNeitherTheWindowsNorTheDisplay)
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream mapped;
    mapped << maps.rdbuf();
    // This has to hold first: if the map could not be read, the text would be empty and the
    // searches for unwanted libraries would pass without proof.
    ASSERT_NE(mapped.str().find("libplatform_windows_core.so"), std::string::npos);
    for (const char* library : {"libplatform_windows.so", "libplatform_display.so", "libSDL2", "libcairo"})
        EXPECT_EQ(mapped.str().find(library), std::string::npos) << library;
}

TEST(ThreadsWithoutWindows, PostingNeedsTheThreadsQueueWhichEndsWithIt)
{
    DWORD other = 0;
    // The thread is joined before the post, so its identifier belongs to a thread that has ended
    // without ever posting or reading a message.
    std::thread([&] { other = GetCurrentThreadId(); }).join();
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(PostThreadMessageW(other, WM_APP, 0, 0)) << "a thread that never had a queue";
    EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);

    DWORD ended = 0;
    // This thread does get a queue, by posting to itself. After the join the same identifier must
    // be refused again, which shows that the queue does not outlive its thread.
    std::thread([&] {
        ended = GetCurrentThreadId();
        EXPECT_TRUE(PostThreadMessageW(ended, WM_APP, 0, 0)) << "posting to itself makes the queue";
    }).join();
    EXPECT_FALSE(PostThreadMessageW(ended, WM_APP, 0, 0)) << "the queue went with its thread";
    EXPECT_EQ(GetLastError(), ERROR_INVALID_THREAD_ID);
}

TEST(ThreadsWithoutWindows, TheLastErrorBelongsToEachThread)
{
    SetLastError(ERROR_TIMEOUT);
    DWORD seenThere = 0;
    std::thread([&] {
        seenThere = GetLastError();
        SetLastError(ERROR_ACCESS_DENIED);
    }).join();
    EXPECT_EQ(seenThere, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_TIMEOUT);
}

TEST(ThreadsWithoutWindows, CloseHandleKnowsOnlyEvents)
{
    const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    EXPECT_TRUE(CloseHandle(event));
    SetLastError(ERROR_SUCCESS);
    // The handle was closed just above, so a second close must fail and set the error, not touch
    // the event again.
    EXPECT_FALSE(CloseHandle(event));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    // The address of a local variable is a non-null pointer that CreateEventW never returned, so
    // it must be recognised as no handle.
    int other = 0;
    EXPECT_FALSE(CloseHandle(&other));
}

TEST(ThreadsWithoutWindows, AnEventSetByAnotherThreadEndsTheWait)
{
    const HANDLE event = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 10), WAIT_TIMEOUT);
    // It does not matter whether the event is set before or after the wait below begins, as it
    // stays set until a wait takes it.
    std::thread setter([event] { SetEvent(event); });
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    setter.join();
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT) << "an auto-reset event is consumed by the wait";
    CloseHandle(event);
}

TEST(ThreadsWithoutWindows, HooksAreOnlyOfTheKindsThereAreAndGoOnce)
{
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(SetWindowsHookExW(12345, &PassOn, nullptr, 0), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    // A known kind of hook is still refused when it has no procedure.
    EXPECT_EQ(SetWindowsHookExW(WH_GETMESSAGE, nullptr, nullptr, 0), nullptr);

    const HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, &PassOn, nullptr, 0);
    ASSERT_NE(hook, nullptr);
    EXPECT_TRUE(UnhookWindowsHookEx(hook));
    // The first removal used up the handle, so the second must report it as invalid.
    EXPECT_FALSE(UnhookWindowsHookEx(hook));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(Events, WaitForAllOrAnyAndResetByHand)
{
    // The first event is reset by hand and starts unset; the second resets itself and starts set.
    HANDLE events[2] = {CreateEventW(nullptr, TRUE, FALSE, nullptr), CreateEventW(nullptr, FALSE, TRUE, nullptr)};
    EXPECT_EQ(WaitForMultipleObjects(2, events, TRUE, 0), WAIT_TIMEOUT);
    // The wait for both timed out, and it must not have consumed the second event. This wait for
    // either one still finds it, at index 1, and consumes it, which is why both events are set
    // again below.
    EXPECT_EQ(WaitForMultipleObjects(2, events, FALSE, 0), WAIT_OBJECT_0 + 1);
    SetEvent(events[0]);
    SetEvent(events[1]);
    EXPECT_EQ(WaitForMultipleObjects(2, events, TRUE, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(events[0], 0), WAIT_OBJECT_0) << "a manual-reset event stays set";
    // The successful wait for both reset this event, while the first one stayed set until
    // ResetEvent.
    EXPECT_EQ(WaitForSingleObject(events[1], 0), WAIT_TIMEOUT);
    ResetEvent(events[0]);
    EXPECT_EQ(WaitForSingleObject(events[0], 0), WAIT_TIMEOUT);
    // Events with a name are refused.
    EXPECT_EQ(CreateEventW(nullptr, FALSE, FALSE, u"named"), nullptr);
    for (const HANDLE event : events)
        EXPECT_TRUE(CloseHandle(event));
}

TEST(RegisteredMessages, SameNameSameNumberInTheirRange)
{
    // Registered messages have numbers from 0xC000 to 0xFFFF, clear of WM_APP and the system's
    // own. Names are compared without regard to case, so the second spelling below gives the same
    // number.
    const UINT first = RegisterWindowMessageW(u"Frontis.Handover");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(RegisterWindowMessageW(u"frontis.handover"), first);
    EXPECT_NE(RegisterWindowMessageW(u"Frontis.Other"), first);
    EXPECT_EQ(RegisterWindowMessageW(u""), 0u);
}
