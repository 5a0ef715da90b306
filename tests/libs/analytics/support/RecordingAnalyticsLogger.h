#pragma once

#include "libs/analytics/Analytics.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// Keeps the library's log lines while it is installed as the process-wide sink.
class RecordingAnalyticsLogger : public analytics::IAnalyticsLogger {
public:
    struct Line {
        int level;
        std::string message;
    };

    /// Installs a new one; it stays until `removeLogSink`.
    static std::shared_ptr<RecordingAnalyticsLogger> install()
    {
        auto logger = std::make_shared<RecordingAnalyticsLogger>();
        analytics::installLogSink(logger);
        return logger;
    }

    void log(int level, const std::string& message) override
    {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back({level, message});
    }

    [[nodiscard]] std::vector<Line> lines() const
    {
        const std::lock_guard lock(m_mutex);
        return m_lines;
    }

    [[nodiscard]] int count(int level, const std::string& message) const
    {
        const std::lock_guard lock(m_mutex);
        return static_cast<int>(std::ranges::count_if(
            m_lines, [&](const Line& line) { return line.level == level && line.message == message; }));
    }

    /// Whether a line at that level starts with the text.
    [[nodiscard]] bool has(int level, const std::string& start) const
    {
        const std::lock_guard lock(m_mutex);
        return std::ranges::any_of(
            m_lines, [&](const Line& line) { return line.level == level && line.message.starts_with(start); });
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Line> m_lines;
};
