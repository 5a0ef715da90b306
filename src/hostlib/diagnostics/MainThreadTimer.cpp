#include "hostlib/diagnostics/MainThreadTimer.h"

#include "platform/display/clock/Clock.h"

#include <atomic>
#include <chrono>

namespace MainThreadTimer {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

std::atomic<std::int64_t> lastTimestamp = 0;

} // namespace

std::int64_t CurrentTimestamp()
{
    return std::chrono::duration_cast<Ticks>(display::Clock::WallTime().time_since_epoch()).count();
}

void UpdateMainThreadTimestamp()
{
    lastTimestamp.store(CurrentTimestamp());
}

std::int64_t GetMainThreadLastTimestamp()
{
    return lastTimestamp.load();
}

} // namespace MainThreadTimer
