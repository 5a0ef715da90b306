#pragma once

#include "platform/js/Types.h"
#include "platform/js/Value.h"

namespace js {

/// A promise that C++ settles: the script gets `Promise()`, and C++ later resolves or rejects it, once. The handlers
/// that the script attached run when the call into the engine that settles it returns. Settle it on the thread that
/// runs the context's scripts.
class Deferred {
public:
    explicit Deferred(JSContextRef context);

    [[nodiscard]] const Value& Promise() const { return promise_; }
    [[nodiscard]] bool IsSettled() const { return settled_; }

    /// False, and nothing happens, when it was already settled.
    bool Resolve(const Value& value);
    bool Reject(const Value& reason);

private:
    bool Settle(const Value& function, const Value& value);

    Value promise_;
    Value resolve_;
    Value reject_;
    bool settled_ = false;
};

} // namespace js
