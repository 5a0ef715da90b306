#include "platform/js/Deferred.h"

#include "platform/js/Engine.h"
#include "platform/js/ExceptionSlot.h"

namespace js {

Deferred::Deferred(JSContextRef context)
{
    JSObjectRef resolve = nullptr;
    JSObjectRef reject = nullptr;
    ExceptionSlot exception(context);
    JSObjectRef promise = Engine().JSObjectMakeDeferredPromise(context, &resolve, &reject, exception.Out());
    exception.ThrowIfCaught();
    promise_ = Value(context, promise);
    resolve_ = Value(context, resolve);
    reject_ = Value(context, reject);
}

bool Deferred::Resolve(const Value& value)
{
    return Settle(resolve_, value);
}

bool Deferred::Reject(const Value& reason)
{
    return Settle(reject_, reason);
}

bool Deferred::Settle(const Value& function, const Value& value)
{
    if (settled_)
        return false;
    settled_ = true;
    const Value argument = value.IsEmpty() ? Value::Undefined(promise_.Context()) : value;
    function.Call({&argument, 1});
    // The settled promise needs neither function again; letting go lets the collector have them.
    resolve_ = {};
    reject_ = {};
    return true;
}

} // namespace js
