/*
 * Wraps the engine's deferred promise: the constructor stores the promise and its two settling
 * functions in one array, `PartOf` reads them back, and `Settle` calls one of the functions, at
 * most once. The array lives either with the owning `Context`, looked up anew on each use since it
 * may have gone, or in `parts_`.
 */
#include "platform/js/Deferred.h"

#include "platform/js/Context.h"
#include "platform/js/Engine.h"
#include "platform/js/ExceptionSlot.h"

namespace js {

Deferred::Deferred(JSContextRef context)
{
    const auto& engine = Engine();
    JSObjectRef resolve = nullptr;
    JSObjectRef reject = nullptr;
    ExceptionSlot exception(context);
    JSObjectRef promise = engine.JSObjectMakeDeferredPromise(context, &resolve, &reject, exception.Out());
    exception.ThrowIfCaught();
    context_ = engine.JSGlobalContextRetain(engine.JSContextGetGlobalContext(context));
    // The order must match `Part`, whose values index this array: 0, 1, 2.
    const Value parts[] = {Value(context, promise), Value(context, resolve), Value(context, reject)};
    Value array = Value::Array(context, parts);
    if (Context* owner = Context::From(context))
        kept_ = owner->Keep(array);
    else
        parts_ = std::move(array);
}

Deferred::~Deferred()
{
    if (kept_)
        if (Context* owner = Context::From(context_))
            owner->Release(kept_);
    parts_ = {};
    Engine().JSGlobalContextRelease(context_);
}

Value Deferred::PartOf(Part part) const
{
    if (!kept_)
        return parts_.GetIndex(part);
    const Context* owner = Context::From(context_);
    // The empty value is no function, so `Settle` answers false once the owner has gone.
    if (!owner)
        return {};
    const Value parts = owner->Kept(kept_);
    return parts.IsObject() ? parts.GetIndex(part) : Value();
}

Value Deferred::Promise() const
{
    return PartOf(kPromise);
}

bool Deferred::Resolve(const Value& value)
{
    return Settle(kResolve, value);
}

bool Deferred::Reject(const Value& reason)
{
    return Settle(kReject, reason);
}

bool Deferred::Settle(Part part, const Value& value)
{
    if (settled_)
        return false;
    const Value function = PartOf(part);
    if (!function.IsFunction())
        return false;
    // Set before the call, so that an attempt to settle again from within it is refused.
    settled_ = true;
    const Value argument = value.IsEmpty() ? Value::Undefined(context_) : value;
    // The settled promise needs neither function again; letting go lets the collector have them.
    const Value parts = kept_ ? Context::From(context_)->Kept(kept_) : parts_;
    // `function` was read before this, and slot 0 stays, so `Promise()` still answers.
    parts.SetIndex(kResolve, Value::Undefined(context_));
    parts.SetIndex(kReject, Value::Undefined(context_));
    function.Call({&argument, 1});
    return true;
}

} // namespace js
