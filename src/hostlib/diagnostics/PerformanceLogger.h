#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// How long the steps of the program take, logged by group and key, as "AddonsStartupTime" in "kGroup_Startup". Times
/// are milliseconds of the program's one clock, so tests move them. Each entry is also traced on the channel
/// "Performance" at level 2 (`LUMO_TRACE=Performance=2`). Any thread may log.
namespace PerformanceLogger {

struct Entry {
    std::string group;
    std::string key;
    std::int64_t milliseconds = 0;

    friend bool operator==(const Entry&, const Entry&) = default;
};

/// Now, in milliseconds of the program's clock; only differences between two answers mean anything.
[[nodiscard]] std::int64_t GetCurrentTime();
/// The milliseconds since a time that `GetCurrentTime` answered.
[[nodiscard]] std::int64_t GetElapsedTime(std::int64_t since);

/// Notes now as the start of what `key` times, as "kLaunchStart" when the program starts.
void SetStartTimeForKey(std::string_view key);
/// The milliseconds since the start noted for the key, 0 when none was; with `forget` the key's start is dropped.
[[nodiscard]] std::int64_t GetElapsedTimeForKey(std::string_view key, bool forget);

void LogToGroup(std::string_view group, std::string_view key, std::int64_t milliseconds);
/// What was logged, oldest first.
[[nodiscard]] std::vector<Entry> LoggedEntries();

/// A group's entries sent out together, as one event of a category with the entries as its named data.
struct Report {
    std::string group;
    std::string event;
    std::string subCategory;
    std::string dataName;
    std::vector<Entry> entries;

    friend bool operator==(const Report&, const Report&) = default;
};

/// Ends a group: what was logged to it since it last ended goes out as one report, traced on the channel
/// "Performance" at level 1.
void EndLogGroup(std::string_view group, std::string_view event, std::string_view subCategory,
                 std::string_view dataName);
/// The reports of the groups ended, oldest first.
[[nodiscard]] std::vector<Report> EndedGroups();

} // namespace PerformanceLogger

/// Points in the program's life as they happen in real time, traced on the channel "RealTime" at level 1 with the
/// milliseconds of the program's clock.
namespace RealTimeMark {

void DisplayTime(std::string_view point);
/// The points marked, oldest first.
[[nodiscard]] std::vector<std::string> MarkedPoints();

} // namespace RealTimeMark
