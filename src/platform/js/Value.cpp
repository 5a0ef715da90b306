/*
 * Holds JavaScriptCore values as C++ objects and runs the engine's operations on them. The
 * two-argument constructor takes a protection on the value and a reference on its global context,
 * and Release gives both back, so a value has both handles set or neither. Results from the engine
 * pass through that constructor, which keeps them from the collector. Calls that can run script
 * get an ExceptionSlot, and ThrowIfCaught comes straight after the call, before its result is
 * used.
 */
#include "platform/js/Value.h"

#include "platform/js/Engine.h"
#include "platform/js/ExceptionSlot.h"
#include "platform/js/ScriptError.h"
#include "platform/js/String.h"

#include <utility>

namespace js {
namespace {

// Lets the property methods work on more than objects: an object comes back as itself, a string,
// number or boolean as a wrapper object, while undefined and null make the engine raise an
// exception, thrown here. The result is a bare handle without a protection of its own, so callers
// use it at once or wrap it in a Value.
JSObjectRef RequireObject(const Value& value)
{
    ExceptionSlot exception(value.Context());
    JSObjectRef object = Engine().JSValueToObject(value.Context(), value.Get(), exception.Out());
    exception.ThrowIfCaught();
    return object;
}

/// A constructor of the global object, such as `Promise`.
Value GlobalConstructor(JSContextRef context, std::string_view name)
{
    // The constructor is looked up anew on each call, so a script that replaces the global
    // property changes what IsError and IsPromise compare against.
    const auto& engine = Engine();
    const Value global(context, engine.JSContextGetGlobalObject(context));
    return global.GetProperty(name);
}

} // namespace

Value::Value(JSContextRef context, JSValueRef value)
{
    // A null handle on either side gives the empty value with both fields null, which is why a
    // null result from the engine can be passed here unchecked.
    if (!context || !value)
        return;
    const auto& engine = Engine();
    // The context passed in may be one that lives only for a callback, so the global context
    // behind it is retained instead.
    context_ = engine.JSGlobalContextRetain(engine.JSContextGetGlobalContext(context));
    value_ = value;
    // Protections are counted by the engine: three copies of one value hold three, and it becomes
    // collectable through them only after the third is released.
    engine.JSValueProtect(context_, value_);
}

Value Value::Undefined(JSContextRef context)
{
    return {context, Engine().JSValueMakeUndefined(context)};
}

Value Value::Null(JSContextRef context)
{
    return {context, Engine().JSValueMakeNull(context)};
}

Value Value::Boolean(JSContextRef context, bool value)
{
    return {context, Engine().JSValueMakeBoolean(context, value)};
}

Value Value::Number(JSContextRef context, double value)
{
    return {context, Engine().JSValueMakeNumber(context, value)};
}

Value Value::String(JSContextRef context, std::string_view utf8)
{
    // Inside the class, String names this factory, so the string wrapper needs its namespace. The
    // temporary lives until the end of the full expression, long enough for the engine to read it.
    return {context, Engine().JSValueMakeString(context, js::String(utf8).Get())};
}

Value Value::String(JSContextRef context, std::u16string_view utf16)
{
    return {context, Engine().JSValueMakeString(context, js::String(utf16).Get())};
}

Value Value::Object(JSContextRef context)
{
    return {context, Engine().JSObjectMake(context, nullptr, nullptr)};
}

Value Value::Array(JSContextRef context, std::span<const Value> elements)
{
    std::vector<JSValueRef> refs;
    refs.reserve(elements.size());
    // The engine takes bare handles, so an empty element is sent as undefined. The handles in refs
    // protect nothing; the caller's elements keep the values alive during the call.
    for (const Value& element : elements)
        refs.push_back(element.Get() ? element.Get() : Engine().JSValueMakeUndefined(context));
    ExceptionSlot exception(context);
    JSObjectRef array = Engine().JSObjectMakeArray(context, refs.size(), refs.data(), exception.Out());
    exception.ThrowIfCaught();
    return {context, array};
}

Value Value::Error(JSContextRef context, std::string_view message)
{
    // Kept in a local so that the message stays protected until the error object has been made.
    const Value text = String(context, message);
    JSValueRef arguments[] = {text.Get()};
    ExceptionSlot exception(context);
    JSObjectRef error = Engine().JSObjectMakeError(context, 1, arguments, exception.Out());
    exception.ThrowIfCaught();
    return {context, error};
}

Value Value::FromJson(JSContextRef context, std::string_view json)
{
    // This engine call reports bad text by returning null and has no exception parameter, so the
    // error is built here. It quotes at most the first 80 bytes: a 200-byte input shows 80, a
    // 10-byte one shows all 10.
    JSValueRef value = Engine().JSValueMakeFromJSONString(context, js::String(json).Get());
    if (!value)
        throw ScriptError("JSON Parse error: " + std::string(json.substr(0, 80)), "SyntaxError");
    return {context, value};
}

// Goes through the main constructor, so the copy takes its own protection and context reference;
// copying an empty value gives an empty value.
Value::Value(const Value& other)
    : Value(other.context_, other.value_)
{
}

Value& Value::operator=(const Value& other)
{
    // The temporary takes the new references first, then the move assignment swaps them in, and
    // the temporary's destructor releases the old ones.
    if (this != &other)
        *this = Value(other);
    return *this;
}

Value::Value(Value&& other) noexcept
    : context_(std::exchange(other.context_, nullptr))
    , value_(std::exchange(other.value_, nullptr))
{
}

Value& Value::operator=(Value&& other) noexcept
{
    // Swapping releases nothing here: the old value passes to the other side and lives until that
    // one is destroyed or assigned again. Moving a value onto itself changes nothing.
    std::swap(context_, other.context_);
    std::swap(value_, other.value_);
    return *this;
}

Value::~Value()
{
    Release();
}

void Value::Release()
{
    // Empty and moved-from values hold no references, so there is nothing to give back.
    if (!value_)
        return;
    const auto& engine = Engine();
    // The value goes first, because unprotecting it needs a context that is still alive.
    engine.JSValueUnprotect(context_, value_);
    engine.JSGlobalContextRelease(context_);
    value_ = nullptr;
    context_ = nullptr;
}

JSObjectRef Value::GetObject() const
{
    // The cast is sound only because the type was checked first. The handle carries no protection,
    // so it must not outlive this value.
    return IsObject() ? const_cast<JSObjectRef>(value_) : nullptr;
}

Value::Type Value::GetType() const
{
    // The empty value is answered without asking the engine, so IsObject and the other type checks
    // also work on it, where context_ is null.
    if (!value_)
        return Type::Empty;
    switch (Engine().JSValueGetType(context_, value_)) {
    case kJSTypeUndefined:
        return Type::Undefined;
    case kJSTypeNull:
        return Type::Null;
    case kJSTypeBoolean:
        return Type::Boolean;
    case kJSTypeNumber:
        return Type::Number;
    case kJSTypeString:
        return Type::String;
    case kJSTypeObject:
        return Type::Object;
    case kJSTypeSymbol:
        return Type::Symbol;
    case kJSTypeBigInt:
        return Type::BigInt;
    }
    // Reached only for a type the switch doesn't know, which then counts as an object.
    return Type::Object;
}

bool Value::IsFunction() const
{
    return IsObject() && Engine().JSObjectIsFunction(context_, GetObject());
}

bool Value::IsArray() const
{
    return value_ && Engine().JSValueIsArray(context_, value_);
}

bool Value::IsDate() const
{
    return value_ && Engine().JSValueIsDate(context_, value_);
}

bool Value::IsError() const
{
    // Checking IsObject first spares primitives the lookup and keeps the empty value, which has no
    // context, away from it. The lookup and the instance test can both throw.
    return IsObject() && IsInstanceOf(GlobalConstructor(context_, "Error"));
}

bool Value::IsPromise() const
{
    return IsObject() && IsInstanceOf(GlobalConstructor(context_, "Promise"));
}

bool Value::StrictEquals(const Value& other) const
{
    // Two empty values are equal, and an empty one differs from anything else, undefined included.
    if (!value_ || !other.value_)
        return value_ == other.value_;
    return Engine().JSValueIsStrictEqual(context_, value_, other.value_);
}

bool Value::IsInstanceOf(const Value& constructor) const
{
    if (!value_ || !constructor.IsObject())
        return false;
    // The test can run script, for instance through a Symbol.hasInstance method, so it can throw.
    ExceptionSlot exception(context_);
    const bool is = Engine().JSValueIsInstanceOfConstructor(context_, value_, constructor.GetObject(), exception.Out());
    exception.ThrowIfCaught();
    return is;
}

bool Value::ToBoolean() const
{
    return value_ && Engine().JSValueToBoolean(context_, value_);
}

double Value::ToNumber() const
{
    // Empty converts to 0, unlike undefined, which JavaScript turns into NaN.
    if (!value_)
        return 0;
    ExceptionSlot exception(context_);
    const double number = Engine().JSValueToNumber(context_, value_, exception.Out());
    exception.ThrowIfCaught();
    return number;
}

std::int32_t Value::ToInt32() const
{
    if (!value_)
        return 0;
    ExceptionSlot exception(context_);
    // Wraps modulo 2^32 as JavaScript does, without an error: 4294967297 gives 1.
    const auto number = Engine().JSValueToInt32(context_, value_, exception.Out());
    exception.ThrowIfCaught();
    return number;
}

std::uint32_t Value::ToUInt32() const
{
    if (!value_)
        return 0;
    ExceptionSlot exception(context_);
    // Also wraps modulo 2^32, so -1 gives 4294967295.
    const auto number = Engine().JSValueToUInt32(context_, value_, exception.Out());
    exception.ThrowIfCaught();
    return number;
}

std::int64_t Value::ToInt64() const
{
    if (!value_)
        return 0;
    ExceptionSlot exception(context_);
    const auto number = Engine().JSValueToInt64(context_, value_, exception.Out());
    exception.ThrowIfCaught();
    return number;
}

std::u16string Value::ToUtf16() const
{
    if (!value_)
        return {};
    ExceptionSlot exception(context_);
    JSStringRef string = Engine().JSValueToStringCopy(context_, value_, exception.Out());
    // Must come before Adopt, since a failed conversion leaves no string to own. Adopt then takes
    // over the reference that the copy call returned, so it is released with the temporary.
    exception.ThrowIfCaught();
    return std::u16string(js::String::Adopt(string).Utf16());
}

std::string Value::ToString() const
{
    if (!value_)
        return {};
    ExceptionSlot exception(context_);
    JSStringRef string = Engine().JSValueToStringCopy(context_, value_, exception.Out());
    exception.ThrowIfCaught();
    return js::String::Adopt(string).Utf8();
}

Value Value::ToObject() const
{
    return {context_, RequireObject(*this)};
}

std::string Value::ToJson(unsigned indent) const
{
    if (!value_)
        return {};
    ExceptionSlot exception(context_);
    JSStringRef json = Engine().JSValueCreateJSONString(context_, value_, indent, exception.Out());
    exception.ThrowIfCaught();
    // Null without an exception means that the value has no JSON form, as with undefined or a
    // function.
    return json ? js::String::Adopt(json).Utf8() : std::string();
}

Value Value::GetProperty(std::string_view name) const
{
    JSObjectRef object = RequireObject(*this);
    ExceptionSlot exception(context_);
    JSValueRef value = Engine().JSObjectGetProperty(context_, object, js::String(name).Get(), exception.Out());
    exception.ThrowIfCaught();
    return {context_, value};
}

void Value::SetProperty(std::string_view name, const Value& value) const
{
    JSObjectRef object = RequireObject(*this);
    ExceptionSlot exception(context_);
    // An empty value is stored as undefined; the property is still created, not removed.
    JSValueRef set = value.Get() ? value.Get() : Engine().JSValueMakeUndefined(context_);
    Engine().JSObjectSetProperty(context_, object, js::String(name).Get(), set, kJSPropertyAttributeNone,
                                 exception.Out());
    exception.ThrowIfCaught();
}

bool Value::HasProperty(std::string_view name) const
{
    // Unlike GetProperty, this doesn't wrap primitives: anything but an object answers false.
    return IsObject() && Engine().JSObjectHasProperty(context_, GetObject(), js::String(name).Get());
}

bool Value::DeleteProperty(std::string_view name) const
{
    JSObjectRef object = RequireObject(*this);
    ExceptionSlot exception(context_);
    const bool deleted = Engine().JSObjectDeleteProperty(context_, object, js::String(name).Get(), exception.Out());
    exception.ThrowIfCaught();
    return deleted;
}

Value Value::GetProperty(const Value& key) const
{
    JSObjectRef object = RequireObject(*this);
    ExceptionSlot exception(context_);
    JSValueRef value = Engine().JSObjectGetPropertyForKey(context_, object, key.Get(), exception.Out());
    exception.ThrowIfCaught();
    return {context_, value};
}

void Value::SetProperty(const Value& key, const Value& value) const
{
    JSObjectRef object = RequireObject(*this);
    ExceptionSlot exception(context_);
    JSValueRef set = value.Get() ? value.Get() : Engine().JSValueMakeUndefined(context_);
    Engine().JSObjectSetPropertyForKey(context_, object, key.Get(), set, kJSPropertyAttributeNone, exception.Out());
    exception.ThrowIfCaught();
}

bool Value::HasProperty(const Value& key) const
{
    if (!IsObject())
        return false;
    // Here the key may be an object whose conversion to a property key runs script, so this
    // overload can throw where the one taking a name doesn't.
    ExceptionSlot exception(context_);
    const bool has = Engine().JSObjectHasPropertyForKey(context_, GetObject(), key.Get(), exception.Out());
    exception.ThrowIfCaught();
    return has;
}

bool Value::DeleteProperty(const Value& key) const
{
    JSObjectRef object = RequireObject(*this);
    ExceptionSlot exception(context_);
    const bool deleted = Engine().JSObjectDeletePropertyForKey(context_, object, key.Get(), exception.Out());
    exception.ThrowIfCaught();
    return deleted;
}

Value Value::GetIndex(unsigned index) const
{
    JSObjectRef object = RequireObject(*this);
    ExceptionSlot exception(context_);
    JSValueRef value = Engine().JSObjectGetPropertyAtIndex(context_, object, index, exception.Out());
    exception.ThrowIfCaught();
    return {context_, value};
}

void Value::SetIndex(unsigned index, const Value& value) const
{
    JSObjectRef object = RequireObject(*this);
    ExceptionSlot exception(context_);
    JSValueRef set = value.Get() ? value.Get() : Engine().JSValueMakeUndefined(context_);
    Engine().JSObjectSetPropertyAtIndex(context_, object, index, set, exception.Out());
    exception.ThrowIfCaught();
}

std::vector<std::string> Value::PropertyNames() const
{
    const auto& engine = Engine();
    JSObjectRef object = RequireObject(*this);
    JSPropertyNameArrayRef names = engine.JSObjectCopyPropertyNames(context_, object);
    std::vector<std::string> result;
    const std::size_t count = engine.JSPropertyNameArrayGetCount(names);
    result.reserve(count);
    for (std::size_t index = 0; index < count; ++index) {
        JSStringRef name = engine.JSPropertyNameArrayGetNameAtIndex(names, index);
        // The array owns its names, and Adopt takes over a reference. The extra retain supplies
        // that reference; without it the name would be released twice, once here and once with the
        // array.
        result.push_back(js::String::Adopt(engine.JSStringRetain(name)).Utf8());
    }
    engine.JSPropertyNameArrayRelease(names);
    return result;
}

Value Value::Prototype() const
{
    return {context_, Engine().JSObjectGetPrototype(context_, RequireObject(*this))};
}

void Value::SetPrototype(const Value& prototype) const
{
    Engine().JSObjectSetPrototype(context_, RequireObject(*this), prototype.Get());
}

Value Value::Call(std::span<const Value> arguments) const
{
    return Call(arguments, Value());
}

Value Value::Call(std::span<const Value> arguments, const Value& self) const
{
    // The message carries the value as text: calling the number 42 throws "42 is not a function".
    if (!IsFunction())
        throw ScriptError(ToString() + " is not a function", "TypeError");
    std::vector<JSValueRef> refs;
    refs.reserve(arguments.size());
    for (const Value& argument : arguments)
        refs.push_back(argument.Get() ? argument.Get() : Engine().JSValueMakeUndefined(context_));
    ExceptionSlot exception(context_);
    // Only an object is handed on as self; an empty or primitive one becomes null, which leaves
    // the choice of this to the engine.
    JSValueRef result = Engine().JSObjectCallAsFunction(
        context_, GetObject(), self.IsObject() ? self.GetObject() : nullptr, refs.size(), refs.data(), exception.Out());
    exception.ThrowIfCaught();
    return {context_, result};
}

Value Value::Construct(std::span<const Value> arguments) const
{
    // Being a function isn't enough: arrow functions, for example, can be called but not
    // constructed, and end here.
    if (!IsObject() || !Engine().JSObjectIsConstructor(context_, GetObject()))
        throw ScriptError(ToString() + " is not a constructor", "TypeError");
    std::vector<JSValueRef> refs;
    refs.reserve(arguments.size());
    for (const Value& argument : arguments)
        refs.push_back(argument.Get() ? argument.Get() : Engine().JSValueMakeUndefined(context_));
    ExceptionSlot exception(context_);
    JSObjectRef result =
        Engine().JSObjectCallAsConstructor(context_, GetObject(), refs.size(), refs.data(), exception.Out());
    exception.ThrowIfCaught();
    return {context_, result};
}

Value Value::Invoke(std::string_view method, std::span<const Value> arguments) const
{
    // A missing method reads as undefined, so Call throws "undefined is not a function".
    return GetProperty(method).Call(arguments, *this);
}

} // namespace js
