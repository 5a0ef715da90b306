/*
 * Runs the modal loop on an offscreen display to check when idle work gets a turn, what ends the
 * loop and what it returns. The flag `running` is the condition handed to the loop: a test sets it
 * before each run, and a timer callback or the idle work clears it.
 */
#include "platform/windows/messages/ModalLoop.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/messages/IdleWork.h"
#include "platform/windows/messages/Messages.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

bool running = false;
void EndRun(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    running = false;
}

class ModalLoopTest : public testing::Test {
protected:
    display::OffscreenDisplay display;
};

TEST_F(ModalLoopTest, RunsTheNewestIdleWorkWheneverNoMessageWaits)
{
    std::vector<std::string> runs;
    // Must stay alive through the run: only then does its absence from the list show that newer
    // work displaces it.
    const windows::IdleWork older([&](const auto&) {
        runs.emplace_back("older");
        return INFINITE;
    });
    const windows::IdleWork work([&](const windows::IdleWork::Interruption& shouldStop) {
        EXPECT_FALSE(shouldStop()) << "nothing waits";
        runs.emplace_back("newer");
        // A wait of 100 ms puts the turns at 0, 100 and so on up to 900 ms, ten in all.
        return DWORD(100);
    });
    running = true;
    const auto start = display::Clock::now();
    SetTimer(nullptr, 0, 1000, &EndRun);
    EXPECT_TRUE(windows::RunModalLoop([] { return running; }));
    EXPECT_EQ(display::Clock::now() - start, 1000ms);
    // At the start and each time the wait that it asked for is over; at 1000 ms the timer that ends the run is first.
    EXPECT_EQ(runs, std::vector<std::string>(10, "newer"));
}

TEST_F(ModalLoopTest, EndsAsTheWorkOrAMessageSaysAndLeavesTheQuitForTheLoopOutside)
{
    int runs = 0;
    const windows::IdleWork work([&](const windows::IdleWork::Interruption& shouldStop) {
        // A message that comes while it works wakes the wait that it asks for.
        if (++runs == 1)
            PostMessageW(nullptr, WM_USER, 0, 0);
        else
            running = false;
        // The posted message still waits during the first turn, so the work is told to stop; in
        // the second turn only the flag has changed.
        EXPECT_EQ(shouldStop(), runs == 1);
        return INFINITE;
    });
    running = true;
    EXPECT_TRUE(windows::RunModalLoop([] { return running; }));
    EXPECT_EQ(runs, 2) << "the work ended the run";

    running = true;
    PostQuitMessage(3);
    EXPECT_FALSE(windows::RunModalLoop([] { return running; }));
    EXPECT_EQ(runs, 2) << "the quit came first";
    MSG message;
    // The loop returned false yet left the quit in the queue with its exit code.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT(WM_QUIT));
    EXPECT_EQ(message.wParam, 3U);
}

} // namespace
