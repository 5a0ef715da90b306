#pragma once

#include "libs/analytics/AnalyticsAttributes.h"

#include <string>

/// An event that waits in the cache of an instance, or goes out in a batch.

namespace analytics {

struct AnalyticsEvent {
    std::string subcategory;
    std::string subtype;
    AnalyticsAttributes attributes;
};

} // namespace analytics
