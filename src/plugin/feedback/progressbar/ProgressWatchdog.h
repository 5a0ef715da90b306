#pragma once

#include "platform/display/clock/Clock.h"

#include <atomic>
#include <cstdint>
#include <thread>

/// Paces the main thread's polling for a cancel: a thread that sets the tick flag every 100 ms of the clock until the
/// exit flag is set. The two flags are the manager's and are only loaded and stored, never read and changed at once;
/// a tick that falls between the main thread's look and its clearing is lost, which only delays the next poll.
class ProgressWatchdog {
public:
    using Flag = std::atomic<std::uint16_t>;
    static constexpr int kPeriodMilliseconds = 100;

    /// Starts the thread. Both flags must outlive it.
    ProgressWatchdog(Flag& tick, Flag& exit);
    /// Sets the exit flag and joins the thread, which ends within one period.
    ~ProgressWatchdog();

    ProgressWatchdog(const ProgressWatchdog&) = delete;
    ProgressWatchdog& operator=(const ProgressWatchdog&) = delete;

private:
    Flag& exit_;
    /// Made here rather than on the thread, so that the clock waits for the thread's first sleep from the start.
    display::ClockSleeper sleeper_;
    std::jthread thread_;
};
