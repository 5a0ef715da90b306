#pragma once

#include "hostlib/generative/TySDMEvent.h"

#include <mutex>
#include <vector>

/// The host's log of its features' usage events, one for the application. The events stay in the process: nothing of
/// them leaves the machine. Any thread may log.
class SDMUsageLoggingManager {
public:
    [[nodiscard]] static SDMUsageLoggingManager& GetInstance();

    /// `immediately` asks that the event be sent without waiting for others; here every event is kept at once.
    void LogUsageEvent(const TySDMEvent& event, bool immediately);

    /// What was logged, oldest first.
    [[nodiscard]] std::vector<TySDMEvent> Events() const;
    void Clear();

private:
    SDMUsageLoggingManager() = default;

    mutable std::mutex mutex_;
    std::vector<TySDMEvent> events_;
};
