#pragma once

#include "libs/rhm/core/HTTPHandlers.h"

/// A transfer under way, through which it is cancelled.

namespace CorvaneRHM {

class HTTPTransferContext {
public:
    virtual ~HTTPTransferContext() = default;
    /// Stops the transfer; its completion handler is not called afterwards.
    virtual void cancel() = 0;
    virtual void setProgressHandler(const progressHandler& handler) = 0;
};

} // namespace CorvaneRHM
