#pragma once

#include <string>

/// Where the library's log lines go; supplied by the caller. Levels: 2 an event held back or lost or a request
/// failed, 3 progress, 4 detail.

namespace analytics {

class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;
    virtual void log(int level, const std::string& message) = 0;
};

} // namespace analytics
