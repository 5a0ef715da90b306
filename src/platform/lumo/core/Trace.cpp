/*
 * Filters messages by channel and level and hands them to a sink or to standard error. Levels come
 * from the environment when the tracer is first used, and later from SetTraceLevel, which also
 * raises a change count. TraceSite::IsEnabled keeps its answer with the count it saw, and takes no
 * lock while that count stands still.
 */
#include "platform/lumo/core/Trace.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

namespace lumocore::debug {
namespace {

using Levels = std::map<std::string, int, std::less<>>;

Levels LevelsFromEnvironment()
{
    const char* setting = std::getenv("LUMO_TRACE");
    std::istringstream entries(setting ? setting : "");
    Levels levels;
    for (std::string entry; std::getline(entries, entry, ',');) {
        // An entry without an equals sign is skipped, and a later entry for the same channel wins:
        // "a=6,b,a=2" leaves only a, at 2.
        if (const auto equals = entry.find('='); equals != std::string::npos)
            levels[entry.substr(0, equals)] = std::atoi(entry.c_str() + equals + 1);
    }
    return levels;
}

struct Tracer {
    // Recursive because Trace calls TraceEnabled with the lock held, and a sink may trace in its
    // turn.
    std::recursive_mutex mutex;
    Levels levels = LevelsFromEnvironment();
    TraceSink sink;
    // Starts above the 0 of a new TraceSite, so that the site's first question is a real one.
    std::atomic<unsigned> changeCount = 1;
};

// Never destroyed: a destructor of another static object may still trace.
Tracer& TheTracer()
{
    static auto& tracer = *new Tracer;
    return tracer;
}

} // namespace

void SetTraceLevel(std::string_view channel, int level)
{
    const std::lock_guard lock(TheTracer().mutex);
    TheTracer().levels[std::string(channel)] = level;
    ++TheTracer().changeCount;
}

void SetTraceSink(TraceSink sink)
{
    const std::lock_guard lock(TheTracer().mutex);
    TheTracer().sink = std::move(sink);
}

bool TraceEnabled(std::string_view channel, int level)
{
    const std::lock_guard lock(TheTracer().mutex);
    const auto found = TheTracer().levels.find(channel);
    return found != TheTracer().levels.end() && level <= found->second;
}

unsigned TraceChangeCount()
{
    return TheTracer().changeCount;
}

void Trace(int level, std::string_view channel, std::string_view message)
{
    const std::lock_guard lock(TheTracer().mutex);
    if (!TraceEnabled(channel, level))
        return;
    if (TheTracer().sink)
        return TheTracer().sink(channel, message);
    // For a message of line breaks alone the search gives npos, and npos + 1 wraps to 0, which
    // leaves an empty line.
    const std::string line(message.substr(0, message.find_last_not_of("\r\n") + 1));
    std::fprintf(stderr, "[%s] %s\n", std::string(channel).c_str(), line.c_str());
}

bool TraceSite::IsEnabled() const
{
    if (const unsigned changeCount = TraceChangeCount(); askedAt_ != changeCount) {
        // Stored before the count, so a thread that finds the count current finds this answer too.
        // A level changed after the count was read makes the next call ask again.
        enabled_ = TraceEnabled(channel_, level_);
        askedAt_ = changeCount;
    }
    return enabled_;
}

} // namespace lumocore::debug
