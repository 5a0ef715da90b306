#include "hostlib/diagnostics/PerformanceLogger.h"

#include "platform/display/clock/Clock.h"
#include "platform/lumo/core/Trace.h"

#include <map>
#include <mutex>

namespace PerformanceLogger {
namespace {

struct Log {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::map<std::string, std::int64_t, std::less<>> starts;
    std::vector<std::string> points;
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

void SetStartTimeForKey(std::string_view key)
{
    Log& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    log.starts.insert_or_assign(std::string(key), GetCurrentTime());
}

std::int64_t GetElapsedTimeForKey(std::string_view key, bool forget)
{
    Log& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    const auto found = log.starts.find(key);
    if (found == log.starts.end())
        return 0;
    const std::int64_t elapsed = GetElapsedTime(found->second);
    if (forget)
        log.starts.erase(found);
    return elapsed;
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

namespace RealTimeMark {

void DisplayTime(std::string_view point)
{
    PerformanceLogger::Log& log = PerformanceLogger::TheLog();
    {
        const std::scoped_lock lock(log.mutex);
        log.points.emplace_back(point);
    }
    lumocore::debug::Trace(1, "RealTime",
                           std::string(point) + " at " + std::to_string(PerformanceLogger::GetCurrentTime()) + " ms");
}

std::vector<std::string> MarkedPoints()
{
    PerformanceLogger::Log& log = PerformanceLogger::TheLog();
    const std::scoped_lock lock(log.mutex);
    return log.points;
}

} // namespace RealTimeMark
