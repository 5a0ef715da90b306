#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/IUsageEventLogger.h"

#include <string>
#include <vector>

/// A usage log that notes each event as "CATEGORY/NAME/VALUE" and is on unless a test turns it off. A test puts it on
/// the session in a boss of its own, and clears `events` and sets `enabled` back when it starts.
class NotedUsage final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        events.push_back(std::string(category) + "/" + std::string(name) + "/" + std::string(value));
    }

    static inline bool enabled = true;
    static inline std::vector<std::string> events;
};
