#pragma once

#include "libs/analytics/AnalyticsAttributes.h"
#include "libs/analytics/AnalyticsEvent.h"
#include "libs/analytics/AnalyticsInitParams.h"

#include <string>
#include <vector>

/// Turns events into requests to the ingest service. Answers say only whether the requests were started.

namespace analytics {

class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;
    virtual bool sendEvent(std::string subcategory, std::string subtype, const AnalyticsAttributes& attributes) = 0;
    virtual void updateInitParams(const AnalyticsInitParams& settings) = 0;
    /// True when every request was started.
    virtual bool sendEvents(const std::vector<AnalyticsEvent>& events) = 0;
};

} // namespace analytics
