/*
 * Routes log entries and failed assertions to one process-wide logger, held in an atomic pointer.
 * A caller normally asks isLoggingEnabled first and composes its message only on a yes; logMessage
 * then adds the version banner and forwards the entry. Assertions skip that question: they are
 * logged and then thrown as std::logic_error. With a null logger set, entries are dropped but
 * assertions still throw.
 */
#include "libs/rhm/logging/Logging.h"

#include "libs/rhm/logging/DefaultLogger.h"

#include <atomic>
#include <stdexcept>

namespace CorvaneRHM {
namespace {

std::atomic<Logger*>& loggerSlot()
{
    // Built on first use, so code that logs during static initialization already finds the default
    // logger here.
    static std::atomic<Logger*> slot{&DefaultLogger::instance()};
    return slot;
}

} // namespace

std::string logLevelToString(LogLevel level)
{
    switch (level) {
    case RHM_LOG_LEVEL_TRACE:
        return "TRACE";
    case RHM_LOG_LEVEL_DEBUG:
        return "DEBUG";
    case RHM_LOG_LEVEL_INFO:
        return "INFO";
    case RHM_LOG_LEVEL_WARN:
        return "WARN";
    case RHM_LOG_LEVEL_ERROR:
        return "ERROR";
    case RHM_LOG_LEVEL_ALWAYS:
        return "ALWAYS";
    case RHM_LOG_LEVEL_NEVER:
        // Does not return, so control never runs on into the default case. The assertion's own
        // entry is logged at ALWAYS, which keeps this from calling itself again.
        failAssertion("false", "RHM_LOG_LEVEL_NEVER should never be used for output.", __FILE__, __LINE__,
                      "logLevelToString");
    default:
        return "UNKNOWN";
    }
}

bool isLoggingEnabled(const char* category, LogLevel level)
{
    // The pointer is loaded once, so a setLogger on another thread cannot slip a null in between
    // the test and the call.
    Logger* logger = currentLogger();
    return logger && logger->shouldLog(category, level);
}

void logMessage(const char* category, LogLevel level, const char* file, int line, const char* tag,
                const std::string& message)
{
    Logger* logger = currentLogger();
    if (!logger)
        return;
    logger->log(category, level, file, line, tag, std::string("rhm-cpp v") + sdkVersionString() + " " + message);
}

const char* sdkVersionString()
{
    return "9.19.0";
}

const char* fileNameOf(const char* path)
{
    thread_local std::string name;
    if (!path) {
        // A null path gives empty text, not a null pointer, so the answer can be streamed as it
        // is.
        name.clear();
        return name.c_str();
    }
    // `path` may be this thread's last answer, so the new text is made before the buffer changes.
    const std::string_view text(path);
    const auto separator = text.find_last_of("/\\");
    std::string last(separator == std::string_view::npos ? text : text.substr(separator + 1));
    name.swap(last);
    return name.c_str();
}

void throwAssertionFailure(const char* file, int line, const std::string& message)
{
    throw std::logic_error(message + "\nFile: " + (file ? file : "") + "\nLine: " + std::to_string(line) + "\n");
}

void failAssertion(const char* condition, const std::string& explanation, const char* file, int line, const char* tag)
{
    const std::string message = std::string("Assertion failed: ") + condition + " -- " + explanation;
    // Logged before the throw, so the failure is reported even when a handler further up swallows
    // the exception.
    logMessage("rhm.assertion.fail", RHM_LOG_LEVEL_ALWAYS, file, line, tag, message);
    throwAssertionFailure(file, line, message);
}

Logger* setLogger(Logger* logger)
{
    // Storing the new pointer and fetching the old one is a single atomic step, so two threads
    // that replace the logger at once do not both receive the same previous one.
    return loggerSlot().exchange(logger);
}

Logger* currentLogger()
{
    return loggerSlot().load();
}

} // namespace CorvaneRHM
