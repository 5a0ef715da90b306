#pragma once

#include "libs/analytics/AnalyticsAttributes.h"

#include <chrono>
#include <cstdint>
#include <string>

/// The JSON record of one event as the ingest service takes it. Attribute values come escaped from the instance;
/// the project, the subcategory, the subtype and the keys are escaped here.

namespace analytics {

struct EventRecordSettings {
    std::string project;
    std::int32_t environment = 0;
};

/// An empty `requestId` is settled from the event's "event.request_guid", or freshly made; a set one is stamped
/// onto the event.
[[nodiscard]] std::string buildEventJson(const EventRecordSettings& settings, const std::string& subcategory,
                                         const std::string& subtype, std::string& requestId,
                                         const AnalyticsAttributes& attributes);

/// UTC with milliseconds: "2026-12-28T18:25:06.042Z".
[[nodiscard]] std::string formatTimestamp(std::chrono::system_clock::time_point time);
[[nodiscard]] std::string currentTimestamp();

/// A version-4 UUID in lower-case hexadecimal, from one process-wide engine.
[[nodiscard]] std::string generateRequestId();

} // namespace analytics
