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
    std::vector<Report> reports;
    /// For each group that has ended: how many entries had been logged, of every group, when it last ended.
    std::map<std::string, std::size_t, std::less<>> ends;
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

void EndLogGroup(std::string_view group, std::string_view event, std::string_view subCategory,
                 std::string_view dataName)
{
    Log& log = TheLog();
    Report report{std::string(group), std::string(event), std::string(subCategory), std::string(dataName), {}};
    {
        const std::scoped_lock lock(log.mutex);
        const auto ended = log.ends.find(group);
        const std::size_t from = ended == log.ends.end() ? 0 : ended->second;
        for (std::size_t i = from; i < log.entries.size(); ++i)
            if (log.entries[i].group == group)
                report.entries.push_back(log.entries[i]);
        log.ends.insert_or_assign(std::string(group), log.entries.size());
        log.reports.push_back(report);
    }
    std::string text = report.event + " " + report.subCategory + " " + report.dataName + ":";
    for (const Entry& entry : report.entries)
        text += " " + entry.key + " " + std::to_string(entry.milliseconds) + " ms";
    lumocore::debug::Trace(1, "Performance", text);
}

std::vector<Report> EndedGroups()
{
    Log& log = TheLog();
    const std::scoped_lock lock(log.mutex);
    return log.reports;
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
