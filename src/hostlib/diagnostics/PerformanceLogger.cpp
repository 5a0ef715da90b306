#include "hostlib/diagnostics/PerformanceLogger.h"

#include "platform/display/clock/Clock.h"
#include "platform/lumo/core/Trace.h"

#include <mutex>

namespace PerformanceLogger {
namespace {

struct Log {
    std::mutex mutex;
    std::vector<Entry> entries;
};

Log& TheLog()
{
    static Log log;
    return log;
}

} // namespace

std::int64_t GetCurrentTime()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(display::Clock::now().time_since_epoch()).count();
}

std::int64_t GetElapsedTime(std::int64_t since)
{
    return GetCurrentTime() - since;
}

void LogToGroup(std::string_view group, std::string_view key, std::int64_t milliseconds)
{
    Log& log = TheLog();
    {
        const std::scoped_lock lock(log.mutex);
        log.entries.push_back({std::string(group), std::string(key), milliseconds});
    }
    lumocore::debug::Trace(2, "Performance",
                           std::string(group) + " " + std::string(key) + " " + std::to_string(milliseconds) + " ms");
}

std::vector<Entry> LoggedEntries()
{
    Log& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    return log.entries;
}

} // namespace PerformanceLogger
