/*
 * Checks the timer against the real clock: one-shot and repeating calls, destruction before and
 * during a call, and an interval too long for the clock. The callbacks note their times in a
 * shared record, and the test waits on its condition variable. That a call does not come is shown
 * by a wait that runs out.
 */
#include "libs/rhm/session/Timer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <vector>

using namespace CorvaneRHM;
using namespace std::chrono;

namespace {

/// Times of the callback's calls, in real time: the timer is what wakes the session, not the program's clock.
struct Calls {
    std::mutex mutex;
    std::condition_variable called;
    std::vector<steady_clock::time_point> times;

    void note()
    {
        {
            const std::lock_guard lock(mutex);
            times.push_back(steady_clock::now());
        }
        called.notify_all();
    }
    bool waitFor(std::size_t count, milliseconds patience)
    {
        std::unique_lock lock(mutex);
        // The predicate looks at the stored times, so a call made before the wait began still
        // counts. The result is false when patience runs out first.
        return called.wait_for(lock, patience, [&] { return times.size() >= count; });
    }
};

} // namespace

TEST(Timer, AOneShotTimerCallsOnceAfterItsInterval)
{
    auto calls = std::make_shared<Calls>();
    const auto started = steady_clock::now();
    Timer timer([calls] { calls->note(); }, 100, false);
    ASSERT_TRUE(calls->waitFor(1, seconds(5)));
    // The start was taken before the timer existed, so the lower bound holds however late the
    // callback runs.
    EXPECT_GE(calls->times[0] - started, milliseconds(100));
    EXPECT_FALSE(calls->waitFor(2, milliseconds(250)));
}

TEST(Timer, ATimerDestroyedBeforeItsIntervalNeverCalls)
{
    auto calls = std::make_shared<Calls>();
    {
        Timer timer([calls] { calls->note(); }, 100, true);
    }
    EXPECT_FALSE(calls->waitFor(1, milliseconds(250)));
}

TEST(Timer, ARepeatingTimerWaitsItsIntervalAfterEachCallReturns)
{
    auto calls = std::make_shared<Calls>();
    Timer timer(
        [calls] {
            calls->note();
            std::this_thread::sleep_for(milliseconds(50)); // stands for slow work in the callback
        },
        100, true);
    ASSERT_TRUE(calls->waitFor(3, seconds(5)));
    timer.stop();
    const std::lock_guard lock(calls->mutex);
    // The interval counts from the callback's return: 100 ms of waiting plus 50 ms of work make
    // 150. Counted from its start, the gap would be about 100.
    EXPECT_GE(calls->times[1] - calls->times[0], milliseconds(150));
    EXPECT_GE(calls->times[2] - calls->times[1], milliseconds(150));
}

TEST(Timer, TheCallbackMayDestroyItsOwnTimer)
{
    auto calls = std::make_shared<Calls>();
    auto holder = std::make_shared<std::unique_ptr<Timer>>();
    std::mutex mutex;
    {
        // Held until the timer is stored: a callback after 10 ms could otherwise reset the holder
        // while it is still being assigned.
        const std::lock_guard lock(mutex);
        *holder = std::make_unique<Timer>(
            [calls, holder, &mutex] {
                {
                    const std::lock_guard lock(mutex);
                    holder->reset();
                }
                // Uses a capture after the timer is gone, so the running callback has to outlive
                // its timer.
                calls->note();
            },
            10, true);
    }
    ASSERT_TRUE(calls->waitFor(1, seconds(5)));
    EXPECT_FALSE(calls->waitFor(2, milliseconds(100)));
}

TEST(Timer, AnIntervalBeyondTheClocksRangeWaitsUntilStopped)
{
    auto calls = std::make_shared<Calls>();
    {
        Timer timer([calls] { calls->note(); }, std::numeric_limits<std::uint64_t>::max(), false);
        EXPECT_FALSE(calls->waitFor(1, milliseconds(50))) << "no overflow into a deadline in the past";
    }
    EXPECT_FALSE(calls->waitFor(1, milliseconds(50)));
}
