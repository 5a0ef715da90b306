#pragma once

#include "platform/js/Types.h"

namespace js {

/// The place where an engine call leaves the exception that a script threw, and the check that turns it into
/// `ScriptError`. Lives on the stack, where the collector sees the value it holds.
class ExceptionSlot {
public:
    explicit ExceptionSlot(JSContextRef context)
        : context_(context)
    {
    }

    ExceptionSlot(const ExceptionSlot&) = delete;
    ExceptionSlot& operator=(const ExceptionSlot&) = delete;

    /// Hands to an engine call.
    [[nodiscard]] JSValueRef* Out() { return &exception_; }
    [[nodiscard]] bool Caught() const { return exception_ != nullptr; }
    [[nodiscard]] JSValueRef Get() const { return exception_; }
    /// Throws `ScriptError` for what was caught, if anything.
    void ThrowIfCaught() const;

private:
    JSContextRef context_;
    JSValueRef exception_ = nullptr;
};

} // namespace js
