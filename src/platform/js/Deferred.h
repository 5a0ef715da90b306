#pragma once

#include "platform/js/Types.h"
#include "platform/js/Value.h"

#include <cstdint>

namespace js {

/// A promise that C++ settles: the script gets `Promise()`, and C++ later resolves or rejects it, once. The handlers
/// that the script attached run when the call into the engine that settles it returns. In a context of ours its
/// parts are kept by the context (`Context::Keep`), so that thousands waiting cost the collector nothing extra. Use,
/// settle and destroy it on the thread that runs the context's scripts.
class Deferred {
public:
    explicit Deferred(JSContextRef context);
    ~Deferred();

    Deferred(const Deferred&) = delete;
    Deferred& operator=(const Deferred&) = delete;

    [[nodiscard]] Value Promise() const;
    [[nodiscard]] bool IsSettled() const { return settled_; }

    /// False, and nothing happens, when it was already settled or its context has gone.
    bool Resolve(const Value& value);
    bool Reject(const Value& reason);

private:
    enum Part : unsigned { kPromise, kResolve, kReject };

    [[nodiscard]] Value PartOf(Part part) const;
    bool Settle(Part part, const Value& value);

    JSGlobalContextRef context_ = nullptr;
    /// Its parts in the context's kept values, or 0 when the context is not one of ours and `parts_` holds them.
    std::uint32_t kept_ = 0;
    Value parts_;
    bool settled_ = false;
};

} // namespace js
