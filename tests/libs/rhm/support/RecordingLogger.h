#pragma once

#include "libs/rhm/logging/Logging.h"

#include <mutex>
#include <string>
#include <vector>

/// Takes the place of the process-wide logger while it lives and keeps every entry from `threshold` up.
class RecordingLogger : public CorvaneRHM::Logger {
public:
    struct Entry {
        std::string category;
        CorvaneRHM::LogLevel level;
        std::string file;
        int line;
        std::string tag;
        std::string message;
    };

    explicit RecordingLogger(CorvaneRHM::LogLevel threshold = CorvaneRHM::RHM_LOG_LEVEL_TRACE)
        : threshold_(threshold)
        , previous_(CorvaneRHM::setLogger(this))
    {
    }
    ~RecordingLogger() override { CorvaneRHM::setLogger(previous_); }

    RecordingLogger(const RecordingLogger&) = delete;
    RecordingLogger& operator=(const RecordingLogger&) = delete;

    bool shouldLog(const char*, CorvaneRHM::LogLevel level) override { return level >= threshold_; }
    void log(const char* category, CorvaneRHM::LogLevel level, const char* file, int line, const char* tag,
             const std::string& message) override
    {
        const std::lock_guard lock(mutex_);
        entries_.push_back({category, level, file, line, tag, message});
    }

    std::vector<Entry> entries() const
    {
        const std::lock_guard lock(mutex_);
        return entries_;
    }

    /// Every message, one a line, for searching.
    std::string text() const
    {
        std::string all;
        for (const auto& entry : entries())
            all += entry.category + " (" + entry.tag + ") " + entry.message + "\n";
        return all;
    }

private:
    CorvaneRHM::LogLevel threshold_;
    CorvaneRHM::Logger* previous_;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};
