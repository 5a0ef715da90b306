#pragma once

#include "libs/rhm/logging/Logging.h"

#include <mutex>
#include <string>
#include <vector>

/// Takes the place of the process-wide logger while it lives and keeps every entry from `threshold` up.
///
/// The layer's threads keep logging after a test is done with them (a transfer thread reports a handle's closing
/// after the completion has gone out), so the layer never calls a recorder itself: it calls one logger that lives as
/// long as the process and hands each entry, under its lock, to the newest recorder. A recorder leaves under that
/// lock, so no entry reaches one that has gone.
class RecordingLogger {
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
    {
        Relay& relay = Relay::instance();
        const std::lock_guard lock(relay.mutex);
        previous_ = relay.newest;
        if (!previous_)
            relay.before = CorvaneRHM::setLogger(&relay);
        relay.newest = this;
    }
    ~RecordingLogger()
    {
        Relay& relay = Relay::instance();
        const std::lock_guard lock(relay.mutex);
        relay.newest = previous_;
        if (!previous_)
            CorvaneRHM::setLogger(relay.before);
    }

    RecordingLogger(const RecordingLogger&) = delete;
    RecordingLogger& operator=(const RecordingLogger&) = delete;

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
    // The logger that the layer calls; never destroyed, so that a thread that took it just before the last recorder
    // left still finds it, and then the logger that was there before.
    struct Relay final : CorvaneRHM::Logger {
        static Relay& instance()
        {
            static auto* relay = new Relay;
            return *relay;
        }

        bool shouldLog(const char* category, CorvaneRHM::LogLevel level) override
        {
            const std::lock_guard lock(mutex);
            if (newest)
                return level >= newest->threshold_;
            return before && before->shouldLog(category, level);
        }
        void log(const char* category, CorvaneRHM::LogLevel level, const char* file, int line, const char* tag,
                 const std::string& message) override
        {
            const std::lock_guard lock(mutex);
            if (newest) {
                const std::lock_guard entries(newest->mutex_);
                newest->entries_.push_back({category, level, file, line, tag, message});
            } else if (before) {
                before->log(category, level, file, line, tag, message);
            }
        }

        std::mutex mutex;
        RecordingLogger* newest = nullptr;
        CorvaneRHM::Logger* before = nullptr; // the logger in place when the first recorder came
    };

    CorvaneRHM::LogLevel threshold_;
    RecordingLogger* previous_ = nullptr;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};
