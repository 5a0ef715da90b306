#pragma once

#include "libs/analytics/AnalyticsInitParams.h"
#include "libs/analytics/IAnalyticsClient.h"
#include "libs/analytics/IAnalyticsInstance.h"
#include "libs/analytics/IAnalyticsLogger.h"

#include <memory>
#include <string>

/// The library's entry points and its process-wide state: the sending switch and the log sink.

namespace analytics {

[[nodiscard]] std::unique_ptr<IAnalyticsInstance> createAnalyticsInstance();

/// Lets instances send and cache events. Nothing turns it off again; until it is on, events are discarded.
void enableSending();
[[nodiscard]] bool isSendingEnabled();

/// An ingest client over the settings.
[[nodiscard]] std::unique_ptr<IAnalyticsClient> makeDefaultAnalyticsClient(const AnalyticsInitParams& settings);

/// Every log line of the library goes through here; nothing happens while no sink is installed.
void logMessage(int level, const std::string& message);
/// False, and no change, for an empty sink.
bool installLogSink(std::shared_ptr<IAnalyticsLogger> sink);
void removeLogSink();

} // namespace analytics
