/*
 * Keeps one optional time behind a mutex: setting stamps it from the display clock, reading copies
 * it out and resetting empties it.
 */
#include "hostlib/diagnostics/WCrashHandler.h"

#include "platform/display/clock/Clock.h"

#include <mutex>

namespace WCrashHandler {
namespace {

std::mutex mutex;
std::optional<std::chrono::system_clock::time_point> healthyAt;

} // namespace

void TySetClientAppHealthyTimestamp()
{
    const auto now = display::Clock::WallTime();
    // The clock is read before locking, so the lock covers just the assignment.
    const std::lock_guard lock(mutex);
    healthyAt = now;
}

std::optional<std::chrono::system_clock::time_point> GetClientAppHealthyTimestamp()
{
    const std::lock_guard lock(mutex);
    return healthyAt;
}

void ResetClientAppHealthyTimestamp()
{
    const std::lock_guard lock(mutex);
    healthyAt.reset();
}

} // namespace WCrashHandler
