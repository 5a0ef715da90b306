#pragma once

#include "libs/rhm/core/Optional.h"

#include <cstdint>
#include <string>

/// How an enhanced session queues and retries.

namespace CorvaneRHM {

struct EnhancedHTTPSessionSettings {
    /// Most requests handed to the underlying session at one time.
    std::uint32_t maxConcurrentRequests = 5;
    /// Add the bearer authorization here and handle status 401; when false, tokens go to the underlying session.
    bool handleAuthorization = true;
    /// Bounds, both included, of the random first retry delay.
    std::uint32_t minInitialRetryDelayMs = 25;
    std::uint32_t maxInitialRetryDelayMs = 1000;
    /// A request is retried only while the sum of its retry delays so far is below this.
    std::uint32_t maxTotalRetryDelayMs = 10000;
    /// Retry 500-599 except 501 and 507, and 423 and 429.
    bool retryServerErrors = true;
    bool retryTimeouts = true;
    bool retryConnectionLost = false;
    /// Stop dispatching after a lost connection that is not retried, until resume().
    bool suspendWhenNetworkDown = false;
    /// The logging category; without one the session logs nothing.
    Optional<std::string> loggerName = std::string("rhm.http");
    /// When present, a request without "x-request-id" gets one that starts with this.
    Optional<std::string> requestIdPrefix = std::string();
};

} // namespace CorvaneRHM
