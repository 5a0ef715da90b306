#pragma once

#include <cstdint>
#include <sstream>
#include <string>

/// Where the HTTP layer's diagnostics go: one process-wide logger, asked by category and level.

namespace CorvaneRHM {

using LogLevel = std::int32_t;

inline constexpr LogLevel RHM_LOG_LEVEL_TRACE = 0;
inline constexpr LogLevel RHM_LOG_LEVEL_DEBUG = 1;
inline constexpr LogLevel RHM_LOG_LEVEL_INFO = 2;
inline constexpr LogLevel RHM_LOG_LEVEL_WARN = 3;
inline constexpr LogLevel RHM_LOG_LEVEL_ERROR = 4;
inline constexpr LogLevel RHM_LOG_LEVEL_ALWAYS = 5;
/// A threshold only: nothing is ever written at it.
inline constexpr LogLevel RHM_LOG_LEVEL_NEVER = 6;

class Logger {
public:
    /// Callers compose a message in one of these; its text is the message.
    using Stream = std::ostringstream;

    virtual ~Logger() = default;

    [[nodiscard]] virtual bool shouldLog(const char* category, LogLevel level) = 0;
    virtual void log(const char* category, LogLevel level, const char* file, int line, const char* tag,
                     const std::string& message) = 0;
};

} // namespace CorvaneRHM
