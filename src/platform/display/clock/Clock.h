#pragma once

#include <chrono>
#include <optional>
#include <stop_token>

namespace display {

/// The program's one clock. It follows the machine's, except while a VirtualTime lives. Any thread may read it.
class Clock {
public:
    using duration = std::chrono::milliseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;

    [[nodiscard]] static time_point now();
    /// The date and time of day, which moves in step with now().
    [[nodiscard]] static std::chrono::system_clock::time_point WallTime();

    [[nodiscard]] static bool IsVirtual();
    /// Lets virtual time pass. Real time ignores it. Virtual time passes each ClockSleeper's wake-up in turn and moves
    /// on only once that sleeper's thread sleeps again, or has stopped sleeping.
    static void Advance(duration amount);
};

/// A thread other than the one that drives the clock, sleeping on it: a periodic watchdog, say. Under real time it
/// sleeps as long on the machine's clock; under virtual time it wakes when Clock::Advance passes its time, and the
/// clock waits for what it then does until it sleeps again. So a test that lets virtual time pass sees every
/// wake-up due by then done. What the thread does between sleeps must not wait for the thread that advances the clock.
class ClockSleeper {
public:
    /// Counts as awake until its first sleep.
    ClockSleeper();
    ~ClockSleeper();

    ClockSleeper(const ClockSleeper&) = delete;
    ClockSleeper& operator=(const ClockSleeper&) = delete;

    /// Sleeps for `amount` of the clock, or until a stop is requested; false then.
    bool SleepFor(Clock::duration amount, const std::stop_token& stop);

private:
    friend struct ClockSleeperAccess;
    /// While asleep, when it is to wake; none while awake.
    std::optional<Clock::duration> wakeAt_;
};

/// While one lives, the clock moves only by Clock::Advance. The offscreen display holds one.
class VirtualTime {
public:
    VirtualTime();
    ~VirtualTime();

    VirtualTime(const VirtualTime&) = delete;
    VirtualTime& operator=(const VirtualTime&) = delete;
};

} // namespace display
