#pragma once

#include "hostlib/generative/TySDMEvent.h"

#include <mutex>
#include <vector>

/// The host's log of its features' usage events, one for the application. Every way in ends here: the features that
/// log through the manager itself, those that log through the usage-logging utility, and those that log through the
/// generated-asset utility; each event keeps the way it came in. The events stay in the process: nothing of them
/// leaves the machine. Any thread may log.
class SDMUsageLoggingManager {
public:
    /// How an event came in.
    enum class Channel {
        /// `LogUsageEvent`.
        kManager,
        /// The usage-logging utility: an event, or one that starts a feature's use.
        kUtilityEvent,
        kUtilityLaunch,
        /// The generated-asset utility's analytics.
        kGeneratedAssets,
    };
    struct Entry {
        Channel channel = Channel::kManager;
        TySDMEvent event;
    };

    [[nodiscard]] static SDMUsageLoggingManager& GetInstance();

    /// `immediately` asks that the event be sent without waiting for others; here every event is kept at once.
    void LogUsageEvent(const TySDMEvent& event, bool immediately);
    /// An event that came in another way.
    void Log(Channel channel, TySDMEvent event);

    /// What was logged, oldest first: everything, or what came in one way.
    [[nodiscard]] std::vector<Entry> Entries() const;
    [[nodiscard]] std::vector<TySDMEvent> Events(Channel channel = Channel::kManager) const;
    void Clear();
    /// Forgets what came in one way.
    void Clear(Channel channel);

private:
    SDMUsageLoggingManager() = default;

    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};
