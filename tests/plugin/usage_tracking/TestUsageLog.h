/*
 * Gives the session a usage log that keeps what arrives in one shared record, which tests read,
 * reset and switch on or off. Plain events are stored at once, while a data group is stored only
 * when the telemetry wrapper passes it to the callback as sent.
 */
#pragma once

#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/IUsageEventLogger.h"

#include <string>
#include <vector>

/// What reached the session's usage log in a test, and whether it is on. One file puts the log on the session.
struct UsageLog {
    struct Event {
        std::string category;
        std::string name;
        std::string value;
        friend bool operator==(const Event&, const Event&) = default;
    };
    std::vector<TelemetryRecord> groups;
    std::vector<Event> events;
    bool on = true;
};

inline UsageLog& Usage()
{
    // One log for the whole program, so a fixture has to reset it or entries carry over to the
    // next test.
    static UsageLog log;
    return log;
}

class TestUsageLog final : public CZqUnknown<IUsageEventLogger> {
public:
    using CZqUnknown::CZqUnknown;

    // Only reports the switch; LogEvent below stores an event even while it is off, so callers
    // must ask first.
    bool IsEnabled() const override { return Usage().on; }
    void LogEvent(std::string_view category, std::string_view name, std::string_view value) override
    {
        Usage().events.push_back({std::string(category), std::string(name), std::string(value)});
    }
    bool NewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                      std::int32_t& group, QK_GroupEvent& event) override
    {
        return CorvaneQTLTyWrapper::Ty_UTNewDataGroup(
            category, subcategory, subtype, group, event,
            [](const TelemetryRecord& sent) { Usage().groups.push_back(sent); });
    }
    bool AddToGroup(std::int32_t group, std::string_view key, std::string_view value, QK_GroupEvent& event) override
    {
        return CorvaneQTLTyWrapper::Ty_UTAddToGroup(group, key, value, event);
    }
};
