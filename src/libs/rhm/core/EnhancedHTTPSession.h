#pragma once

#include "libs/rhm/core/HTTPSession.h"

/// A session that queues, limits, retries and re-authenticates, over a platform session.

namespace CorvaneRHM {

class EnhancedHTTPSession : public HTTPSession {
public:
    /// While suspended nothing new is dispatched; running transfers go on.
    virtual void setSuspended(bool suspended) = 0;
    [[nodiscard]] virtual bool isSuspended() const = 0;
    /// Suspended, waiting for authentication or the network down.
    [[nodiscard]] virtual bool isDispatchBlocked() const = 0;
    [[nodiscard]] virtual bool isNetworkAvailable() const = 0;
    /// Clears suspension and the network-down state and dispatches what is due.
    virtual void resume() = 0;
    [[nodiscard]] virtual std::int64_t pendingRequestCount() const = 0;
    [[nodiscard]] virtual std::uint64_t activeRequestCount() const = 0;
    [[nodiscard]] virtual bool isWaitingForAuthentication() const = 0;
};

} // namespace CorvaneRHM
