#include "platform/display/clock/Clock.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace display {

struct ClockSleeperAccess {
    static std::optional<Clock::duration> WakeAt(const ClockSleeper& sleeper) { return sleeper.wakeAt_; }
};

namespace {

using namespace std::chrono;

struct ClockState {
    std::mutex mutex;
    int virtualHolders = 0;
    Clock::duration virtualNow{};
    Clock::duration lead{}; // How far virtual time has run ahead: the clock never goes back.
    system_clock::duration wallAtZero{};
    /// Told when virtual time moves, a sleeper sleeps or wakes, or a stop is asked for.
    std::condition_variable_any changed;
    std::vector<ClockSleeper*> sleepers;
} state;

/// Whether a sleeper is awake, or due to wake, at the virtual time now.
bool AnySleeperDue()
{
    return std::any_of(state.sleepers.begin(), state.sleepers.end(), [](const ClockSleeper* sleeper) {
        const auto wakeAt = ClockSleeperAccess::WakeAt(*sleeper);
        return !wakeAt || *wakeAt <= state.virtualNow;
    });
}

/// The earliest wake-up after now and no later than `end`.
Clock::duration NextStop(Clock::duration end)
{
    for (const ClockSleeper* sleeper : state.sleepers)
        if (const auto wakeAt = ClockSleeperAccess::WakeAt(*sleeper); wakeAt && *wakeAt > state.virtualNow)
            end = std::min(end, *wakeAt);
    return end;
}

Clock::duration MachineTime()
{
    return duration_cast<Clock::duration>(steady_clock::now().time_since_epoch());
}

} // namespace

Clock::time_point Clock::now()
{
    const std::lock_guard lock(state.mutex);
    return time_point(state.virtualHolders > 0 ? state.virtualNow : MachineTime() + state.lead);
}

system_clock::time_point Clock::WallTime()
{
    const std::lock_guard lock(state.mutex);
    if (state.virtualHolders == 0)
        return system_clock::now();
    return system_clock::time_point(state.wallAtZero + state.virtualNow);
}

bool Clock::IsVirtual()
{
    const std::lock_guard lock(state.mutex);
    return state.virtualHolders > 0;
}

void Clock::Advance(duration amount)
{
    std::unique_lock lock(state.mutex);
    if (state.virtualHolders == 0 || amount <= duration::zero())
        return;
    const duration end = state.virtualNow + amount;
    // Stop at each wake-up on the way, so that a sleeper that wakes every 100 ms does so as often as time passes.
    while (true) {
        state.changed.wait(lock, [] { return state.virtualHolders == 0 || !AnySleeperDue(); });
        if (state.virtualHolders == 0 || state.virtualNow >= end)
            return;
        state.virtualNow = NextStop(end);
        state.changed.notify_all();
    }
}

ClockSleeper::ClockSleeper()
{
    const std::lock_guard lock(state.mutex);
    state.sleepers.push_back(this);
}

ClockSleeper::~ClockSleeper()
{
    const std::lock_guard lock(state.mutex);
    std::erase(state.sleepers, this);
    state.changed.notify_all();
}

bool ClockSleeper::SleepFor(Clock::duration amount, const std::stop_token& stop)
{
    std::unique_lock lock(state.mutex);
    const bool virtualTime = state.virtualHolders > 0;
    const auto start = virtualTime ? state.virtualNow : MachineTime() + state.lead;
    wakeAt_ = start + amount;
    state.changed.notify_all();
    if (virtualTime)
        state.changed.wait(lock, stop, [this] { return state.virtualHolders == 0 || state.virtualNow >= *wakeAt_; });
    else
        state.changed.wait_for(lock, stop, amount, [] { return false; });
    wakeAt_.reset();
    // Awake again: a clock that moves waits for this thread until it sleeps again.
    return !stop.stop_requested();
}

VirtualTime::VirtualTime()
{
    const std::lock_guard lock(state.mutex);
    if (state.virtualHolders++ > 0)
        return;
    state.virtualNow = MachineTime() + state.lead;
    state.wallAtZero = system_clock::now().time_since_epoch() - state.virtualNow;
}

VirtualTime::~VirtualTime()
{
    const std::lock_guard lock(state.mutex);
    if (--state.virtualHolders == 0) {
        state.lead = state.virtualNow - MachineTime();
        state.changed.notify_all();
    }
}

} // namespace display
