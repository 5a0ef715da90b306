#include "platform/display/clock/Clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace std::chrono_literals;

namespace {

/// A thread that counts its wake-ups every 100 ms of the clock, as a watchdog does.
class Ticker {
public:
    Ticker()
        : thread_([this](std::stop_token stop) {
            display::ClockSleeper sleeper;
            started_ = true;
            while (sleeper.SleepFor(100ms, stop))
                ++ticks_;
        })
    {
        while (!started_)
            std::this_thread::yield();
    }

    [[nodiscard]] int Ticks() const { return ticks_; }
    void Stop()
    {
        thread_.request_stop();
        thread_.join();
    }

private:
    std::atomic<int> ticks_ = 0;
    std::atomic<bool> started_ = false;
    std::jthread thread_;
};

} // namespace

TEST(ClockSleeperTest, VirtualTimeWaitsForEachWakeUpOnTheWay)
{
    const display::VirtualTime time;
    Ticker ticker;
    display::Clock::Advance(50ms);
    EXPECT_EQ(ticker.Ticks(), 0);
    display::Clock::Advance(50ms);
    EXPECT_EQ(ticker.Ticks(), 1);
    display::Clock::Advance(1000ms);
    EXPECT_EQ(ticker.Ticks(), 11);
    ticker.Stop();
}

TEST(ClockSleeperTest, AStopWakesASleeperThatTimeWouldNot)
{
    const display::VirtualTime time;
    Ticker ticker;
    // Nothing lets virtual time pass: only the stop ends the sleep.
    ticker.Stop();
    EXPECT_EQ(ticker.Ticks(), 0);
    display::Clock::Advance(500ms);
}
