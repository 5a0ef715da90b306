#pragma once

#include "libs/rhm/logging/Logger.h"

#include <string>

/// The calls every unit of the layer logs and asserts through.

namespace CorvaneRHM {

[[nodiscard]] std::string logLevelToString(LogLevel level);
[[nodiscard]] bool isLoggingEnabled(const char* category, LogLevel level);
/// Prefixes the banner and hands the entry to the current logger; it does not test the level.
void logMessage(const char* category, LogLevel level, const char* file, int line, const char* tag,
                const std::string& message);
[[nodiscard]] const char* sdkVersionString();
/// The last component of a source path. The text stays valid until the same thread calls again.
[[nodiscard]] const char* fileNameOf(const char* path);
[[noreturn]] void throwAssertionFailure(const char* file, int line, const std::string& message);
/// Logs "Assertion failed: CONDITION -- EXPLANATION" at ALWAYS under "rhm.assertion.fail", then throws it.
[[noreturn]] void failAssertion(const char* condition, const std::string& explanation, const char* file, int line,
                                const char* tag);

/// The logger the calls above use; the default one unless replaced. Answers the one it replaces.
/// The caller keeps a replacement alive until it puts the previous one back.
Logger* setLogger(Logger* logger);
[[nodiscard]] Logger* currentLogger();

} // namespace CorvaneRHM

/// Composes and writes an entry only when the current logger wants it. `message` is a stream expression.
#define RHM_LOG(category, level, tag, message)                                                                         \
    do {                                                                                                               \
        if (::CorvaneRHM::isLoggingEnabled(category, level)) {                                                         \
            ::CorvaneRHM::Logger::Stream rhmLogStream;                                                                 \
            rhmLogStream << message; /* NOLINT(bugprone-macro-parentheses): a chain of insertions */                   \
            ::CorvaneRHM::logMessage(category, level, ::CorvaneRHM::fileNameOf(__FILE__), __LINE__, tag,               \
                                     rhmLogStream.str());                                                              \
        }                                                                                                              \
    } while (false)

/// A contract that only a programming error breaks: when it does not hold, log and throw std::logic_error.
#define RHM_ASSERT(condition, tag, explanation)                                                                        \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::CorvaneRHM::failAssertion(#condition, explanation, __FILE__, __LINE__, tag);                             \
    } while (false)
