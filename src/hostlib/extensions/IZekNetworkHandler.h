#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <functional>
#include <string>
#include <string_view>

/// On the session: the HTTP requests of extension panels. A request is described in JSON:
///
///     {"requestId": "r1", "method": "POST", "url": "https://...", "headers": {"Accept": "application/json"},
///      "body": "...", "timeout": 30000}
///
/// and settled once: resolved with `{"requestId", "status", "headers", "body"}` when a response came, of any status,
/// rejected with `{"requestId", "error"}` when none did, the description was not understood or it was cancelled.
class IZekNetworkHandler : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91308};

    /// Called once, on the main thread, with whether the request is resolved and the outcome's JSON text.
    using Settle = std::function<void(bool resolved, const std::string& outcome)>;

    /// Starts the request; it runs without holding up the caller.
    virtual void Start(const std::string& description, Settle settle) = 0;
    /// Stops the running request of that id and forgets it; nothing when none runs.
    virtual void Cancel(std::string_view requestId) = 0;
};
