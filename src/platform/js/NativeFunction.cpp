/*
 * Lets the engine call C++ callables as functions. MakeFunction puts a callback on the heap and
 * hangs it on an engine object as private data. A plain call and a `new` both end in Run, which
 * wraps the arguments, runs the callback and turns its exceptions into the engine's exception
 * slot. When the collector takes the object, Finalize deletes the callback.
 */
#include "platform/js/NativeFunction.h"

#include "platform/js/Engine.h"
#include "platform/js/ScriptError.h"
#include "platform/js/String.h"

#include <memory>
#include <vector>

namespace js {
namespace {

NativeCallback& CallbackOf(JSObjectRef function)
{
    return *static_cast<NativeCallback*>(Engine().JSObjectGetPrivate(function));
}

// A null return goes together with a filled `exception`, and CallAsConstructor relies on that to
// tell failure from a result.
JSValueRef Run(JSContextRef context, JSObjectRef function, JSObjectRef self, bool constructing, std::size_t count,
               const JSValueRef arguments[], JSValueRef* exception)
{
    try {
        std::vector<Value> values;
        values.reserve(count);
        for (std::size_t index = 0; index < count; ++index)
            values.emplace_back(context, arguments[index]);
        // The call only views `values`, which go when Run returns, so a callback that needs an
        // argument later must copy the Value, not the span.
        const CallInfo call{context, self ? Value(context, self) : Value::Undefined(context), values, constructing};
        const Value result = CallbackOf(function)(call);
        return result.IsEmpty() ? Engine().JSValueMakeUndefined(context) : result.Get();
    } catch (const ScriptError& error) {
        *exception = error.ToValue(context).Get();
    } catch (const std::exception& error) {
        *exception = Value::Error(context, error.what()).Get();
    }
    return nullptr;
}

JSValueRef CallAsFunction(JSContextRef context, JSObjectRef function, JSObjectRef self, std::size_t count,
                          const JSValueRef arguments[], JSValueRef* exception)
{
    return Run(context, function, self, false, count, arguments, exception);
}

JSObjectRef CallAsConstructor(JSContextRef context, JSObjectRef function, std::size_t count,
                              const JSValueRef arguments[], JSValueRef* exception)
{
    // The engine leaves making the new object to this callback, so it is made here and linked to
    // the function's current `prototype`, as `new` does.
    JSObjectRef self = Engine().JSObjectMake(context, nullptr, nullptr);
    const Value prototype(context, Engine().JSObjectGetProperty(context, function, String("prototype").Get(), nullptr));
    if (prototype.IsObject())
        Engine().JSObjectSetPrototype(context, self, prototype.Get());
    JSValueRef result = Run(context, function, self, true, count, arguments, exception);
    if (!result)
        return nullptr;
    // The rule of `new`: an object that the callback returns replaces `self`, while anything else
    // is ignored. A callback returning 5 or nothing yields `self`.
    return Engine().JSValueIsObject(context, result) ? const_cast<JSObjectRef>(result) : self;
}

void Finalize(JSObjectRef function)
{
    // Takes back the ownership that MakeFunction released, and deletes the callback at the end of
    // the scope.
    std::unique_ptr<NativeCallback> callback(static_cast<NativeCallback*>(Engine().JSObjectGetPrivate(function)));
}

JSClassRef FunctionClass()
{
    // Made on first use and shared by all native functions; what tells them apart is their private
    // data.
    static JSClassRef functionClass = [] {
        JSClassDefinition definition{}; // As the engine's empty definition, which is data we do not link.
        definition.className = "Function";
        definition.callAsFunction = &CallAsFunction;
        definition.callAsConstructor = &CallAsConstructor;
        definition.finalize = &Finalize;
        return Engine().JSClassCreate(&definition);
    }();
    return functionClass;
}

void DefineHidden(JSContextRef context, JSObjectRef object, std::string_view name, JSValueRef value,
                  JSPropertyAttributes attributes)
{
    Engine().JSObjectSetProperty(context, object, String(name).Get(), value, attributes | kJSPropertyAttributeDontEnum,
                                 nullptr);
}

} // namespace

Value CallInfo::Argument(std::size_t index) const
{
    return index < arguments.size() ? arguments[index] : Value::Undefined(context);
}

Value MakeFunction(JSContextRef context, std::string_view name, NativeCallback callback)
{
    const auto& engine = Engine();
    auto owned = std::make_unique<NativeCallback>(std::move(callback));
    // From here the engine object owns the callback, and Finalize is what frees it.
    const Value function(context, engine.JSObjectMake(context, FunctionClass(), owned.release()));
    // Its own properties first: once it inherits the read-only `name` of functions, it cannot have its own.
    DefineHidden(context, function.GetObject(), "name", Value::String(context, name).Get(),
                 kJSPropertyAttributeReadOnly);
    const Value prototype = Value::Object(context);
    // CallAsConstructor reads this property at each `new`. It cannot be deleted, but a script may
    // assign another object to it.
    DefineHidden(context, function.GetObject(), "prototype", prototype.Get(), kJSPropertyAttributeDontDelete);
    const Value global(context, engine.JSContextGetGlobalObject(context));
    function.SetPrototype(global.GetProperty("Function").GetProperty("prototype"));
    return function;
}

} // namespace js
