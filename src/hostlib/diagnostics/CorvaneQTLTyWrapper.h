#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Telemetry: single events, and groups of keyed texts that are sent when their group event ends. Records go to a
/// sink, the "telemetry" trace channel unless one is set. Any thread may log.

/// One record as it is sent.
struct TelemetryRecord {
    enum class Kind { kEvent, kGroup };

    Kind kind = Kind::kEvent;
    std::string category;
    std::string subcategory;
    /// A group's subtype; an event's detail.
    std::string subtype;
    /// A group's keys and values, in the order added.
    std::vector<std::pair<std::string, std::string>> data;

    [[nodiscard]] const std::string* Find(std::string_view key) const;
};

/// A group being filled. Its end, when it goes out of scope, sends it.
class QK_GroupEvent {
public:
    QK_GroupEvent() = default;
    ~QK_GroupEvent();
    QK_GroupEvent(const QK_GroupEvent&) = delete;
    QK_GroupEvent& operator=(const QK_GroupEvent&) = delete;

private:
    friend struct GroupEventAccess;
    std::int32_t id_ = 0;
    std::optional<TelemetryRecord> group_;
    /// Where the group goes when it ends, in place of the telemetry sink.
    std::function<void(const TelemetryRecord&)> sendTo_;
};

namespace CorvaneQTLTyWrapper {

/// Opens a group on the event, ending any that it had. Answers false for an empty category.
bool Ty_UTNewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                       std::int32_t& groupId, QK_GroupEvent& event);
/// The same, for a group that goes to `sendTo` when it ends and not to the sink.
bool Ty_UTNewDataGroup(std::string_view category, std::string_view subcategory, std::string_view subtype,
                       std::int32_t& groupId, QK_GroupEvent& event, std::function<void(const TelemetryRecord&)> sendTo);
/// False unless the group id is the one that the event has open.
bool Ty_UTAddToGroup(std::int32_t groupId, std::string_view key, std::string_view value, QK_GroupEvent& event);
void Ty_UTLogEvent(std::string_view category, std::string_view subcategory, std::string_view detail);

using Sink = std::function<void(const TelemetryRecord&)>;
/// An empty sink restores the trace channel.
void SetTelemetrySink(Sink sink);

} // namespace CorvaneQTLTyWrapper
