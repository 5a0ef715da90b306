#pragma once

#include "libs/analytics/AnalyticsAttributes.h"
#include "libs/analytics/AnalyticsInitParams.h"
#include "libs/analytics/IAnalyticsLogger.h"

#include <functional>
#include <memory>
#include <string>

/// The front of the analytics library: it completes events with the attributes common to all of them, holds them
/// back until it is initialised, a user is registered and the network is there, and hands them to its client.

namespace analytics {

class IAnalyticsInstance {
public:
    virtual ~IAnalyticsInstance() = default;

    /// 0 when initialised now, 1 when the user id or the application name is missing, 3 when already initialised.
    virtual int init(const AnalyticsInitParams& settings) = 0;
    /// True when the client started the event's request; false when it was dropped, cached or rejected.
    virtual bool sendEvent(const std::string& subcategory, const std::string& subtype,
                           AnalyticsAttributes&& attributes) = 0;
    virtual bool sendEvent(const std::string& subcategory, const std::string& subtype,
                           const AnalyticsAttributes& attributes) = 0;
    virtual bool setAttributes(const AnalyticsAttributes& attributes) = 0;
    virtual bool setAttribute(const std::string& key, const std::string& value) = 0;
    virtual bool hasAttribute(const std::string& key) = 0;
    /// Empty when there is no such attribute.
    virtual std::string getAttribute(const std::string& key) = 0;
    virtual bool registerUser(const std::string& userId) = 0;
    virtual bool unregisterUser() = 0;
    virtual void setNetworkAvailable(const bool& available) = 0;
    /// Makes the "event.guid" of events that have none.
    virtual void setGuidGenerator(std::function<std::string()> generator) = 0;
    /// Installs the process-wide log sink; false for an empty one, which changes nothing.
    virtual bool setLogger(std::shared_ptr<IAnalyticsLogger> logger) = 0;
    virtual void resetLogger() = 0;
};

} // namespace analytics
