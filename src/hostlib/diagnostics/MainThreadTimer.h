#pragma once

#include <cstdint>

/// The main thread's heartbeat: the time at which it last showed that it was running, which the main loop renews at
/// each pass and the hang monitor reads from its own thread. Times are in 100 ns units of the system clock since
/// 1970-01-01 (display::Clock's wall time, so tests move it).
namespace MainThreadTimer {

[[nodiscard]] std::int64_t CurrentTimestamp();

void UpdateMainThreadTimestamp();
/// 0 until the first update.
[[nodiscard]] std::int64_t GetMainThreadLastTimestamp();

} // namespace MainThreadTimer
