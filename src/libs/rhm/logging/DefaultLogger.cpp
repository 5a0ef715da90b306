/*
 * Writes each log entry as one line to a stream, standard error unless another is given. log
 * applies no threshold of its own, so filtering rests on callers asking shouldLog first.
 */
#include "libs/rhm/logging/DefaultLogger.h"

#include "libs/rhm/logging/Logging.h"

#include <ctime>
#include <iostream>

namespace CorvaneRHM {
namespace {

std::string utcTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // gmtime_r fills a local struct, whereas gmtime would share one buffer between threads.
    gmtime_r(&now, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%F %T", &parts);
    return std::string(text, length);
}

} // namespace

DefaultLogger::DefaultLogger()
    : output_(std::cerr)
{
}

DefaultLogger::DefaultLogger(std::ostream& output)
    : output_(output)
{
}

bool DefaultLogger::shouldLog(const char*, LogLevel level)
{
    return level >= minimumLogLevel;
}

void DefaultLogger::log(const char* category, LogLevel level, const char* file, int line, const char* tag,
                        const std::string& message)
{
    // Made before the lock is taken: for the NEVER level this call logs an assertion through the
    // current logger, which may be this one, and the mutex cannot be locked twice by one thread.
    const std::string levelName = logLevelToString(level);
    // Held until the flush is done, so lines from different threads do not mix.
    const std::lock_guard lock(mutex_);
    output_ << levelName << ' ' << utcTimeNow() << ' ' << (category ? category : "") << ' ' << fileNameOf(file) << ':'
            << line << " (" << (tag ? tag : "") << ") -- " << message << '\n';
    output_.flush();
}

DefaultLogger& DefaultLogger::instance()
{
    // Never destroyed: entries may be written by other objects' destructors until the process ends.
    static auto* const logger = new DefaultLogger();
    return *logger;
}

} // namespace CorvaneRHM
