#pragma once

#include "libs/rhm/logging/Logger.h"

#include <iosfwd>
#include <mutex>

/// The logger the layer starts with: one line per entry on the standard error stream, from ERROR up.

namespace CorvaneRHM {

inline constexpr LogLevel minimumLogLevel = RHM_LOG_LEVEL_ERROR;

class DefaultLogger : public Logger {
public:
    DefaultLogger();
    /// Writes to `output` in place of the standard error stream.
    explicit DefaultLogger(std::ostream& output);

    [[nodiscard]] bool shouldLog(const char* category, LogLevel level) override;
    void log(const char* category, LogLevel level, const char* file, int line, const char* tag,
             const std::string& message) override;

    /// The one instance, which lives from before any code of the layer runs until the process ends.
    static DefaultLogger& instance();

private:
    std::mutex mutex_;
    std::ostream& output_;
};

} // namespace CorvaneRHM
