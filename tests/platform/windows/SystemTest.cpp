/*
 * Checks that tick counts follow the display's clock, that the last error is kept per thread, and
 * that beeps need a display.
 */
#include "platform/windows/System.h"
#include "platform/display/OffscreenDisplay.h"

#include <gtest/gtest.h>
#include <thread>

TEST(System, TickCountsFollowTheOneClock)
{
    display::OffscreenDisplay display;
    const auto start = GetTickCount64();
    EXPECT_EQ(GetTickCount(), static_cast<DWORD>(start));
    display::Clock::Advance(std::chrono::milliseconds(1234));
    EXPECT_EQ(GetTickCount64() - start, 1234u);
}

TEST(System, LastErrorBelongsToEachThread)
{
    SetLastError(ERROR_ACCESS_DENIED);
    // Starts as 1, so that the ERROR_SUCCESS expected below, which is 0, must come from the new
    // thread.
    DWORD other = 1;
    std::thread([&] {
        other = GetLastError();
        SetLastError(ERROR_TIMEOUT);
    }).join();
    EXPECT_EQ(other, ERROR_SUCCESS);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
}

TEST(System, BeepsOnTheDisplay)
{
    // No display exists yet, so the beep must fail.
    EXPECT_FALSE(MessageBeep(MB_OK));
    display::OffscreenDisplay display;
    EXPECT_TRUE(MessageBeep(MB_ICONEXCLAMATION));
    EXPECT_EQ(display.BeepCount(), 1);
}
