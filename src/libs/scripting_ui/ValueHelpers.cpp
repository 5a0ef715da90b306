/*
 * Turns script values into checked C++ values and gives access to script objects by name. The
 * argument and number helpers report a bad value by throwing RuntimeError, mostly with the value
 * attached; the array and object conversions return null instead, and the by-name functions return
 * an error code. Method calls go through a single handler, which setScriptCallHandler has to
 * install first.
 */
#include "libs/scripting_ui/ValueHelpers.h"

#include "libs/scripting_ui/RuntimeError.h"

#include "platform/jq/HashTable.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/ScriptObject.h"

#include <cmath>

namespace Velt {

namespace {

namespace ErrorCode = JqCore::ErrorCode;

constexpr std::uint32_t kCopyAllProperties = 0x64010000;

// Shared by all callers; the data pointer is only stored and handed back, so it must stay valid
// while the handler is installed.
ScriptCallHandler callHandler = nullptr;
void* callHandlerData = nullptr;

/// The number of a value that must be one; the core's code (19) with the value otherwise.
double NumberOf(const JqCore::Variant& value)
{
    const double n = value.getNumber();
    // Only a NaN that comes from a non-number is refused here; a value that is itself NaN passes,
    // and the callers' finite checks catch it.
    if (std::isnan(n) && !(value.isNumber()))
        throw RuntimeError(ErrorCode::kBadArgument, value);
    return n;
}

double WholeNumberOf(const JqCore::Variant& value)
{
    const double n = NumberOf(value);
    // Must precede the whole-number test, which infinity would pass. So infinity is a bad
    // argument, while 3.5 is out of range and 3.0 is accepted.
    if (!std::isfinite(n))
        throw RuntimeError(ErrorCode::kBadArgument, value);
    if (n != std::trunc(n))
        throw RuntimeError(ErrorCode::kOutOfRange, value);
    return n;
}

} // namespace

JqCore::Variant requireArgument(const JqCore::Array& args, std::size_t index)
{
    const JqCore::Variant& argument = args.get(index);
    // An argument passed explicitly as undefined counts as missing too.
    if (argument.isUndefined())
        throw RuntimeError(ErrorCode::kMissingArgument);
    return argument;
}

int validateType(const JqCore::Variant& value, const JqCore::String& type)
{
    if (const int code = value.validate(type))
        throw RuntimeError(code, value);
    // Failure throws, so 0 is the only result a caller sees.
    return 0;
}

JqCore::String toText(const JqCore::Variant& value)
{
    return value.getString();
}

double toFiniteNumber(const JqCore::Variant& value)
{
    const double n = value.getNumber();
    if (!std::isfinite(n))
        throw RuntimeError(ErrorCode::kBadArgument, value);
    return n;
}

std::uint32_t toUnsignedInteger(const JqCore::Variant& value)
{
    const double n = WholeNumberOf(value);
    // Checked while still a double, because converting an out-of-range double to an integer is
    // undefined.
    if (n < 0 || n > 4294967295.0)
        throw RuntimeError(ErrorCode::kOutOfRange, value);
    return std::uint32_t(n);
}

std::int32_t toInteger(const JqCore::Variant& value)
{
    const double n = WholeNumberOf(value);
    if (n < -2147483648.0 || n > 2147483647.0)
        throw RuntimeError(ErrorCode::kOutOfRange, value);
    return std::int32_t(n);
}

std::int32_t toIntegerInRange(const JqCore::Variant& value, std::int32_t min, std::int32_t max)
{
    const std::int32_t n = toInteger(value);
    // Both ends are allowed: with 1 to 5, 5 passes and 6 throws.
    if (n < min || n > max)
        throw RuntimeError(ErrorCode::kOutOfRange, value);
    return n;
}

double toNumber(const JqCore::Variant& value, bool nonNegative)
{
    const double n = NumberOf(value);
    if (!std::isfinite(n))
        throw RuntimeError(ErrorCode::kBadArgument, value);
    if (nonNegative && n < 0)
        throw RuntimeError(ErrorCode::kOutOfRange, value);
    return n;
}

double toNumberInRange(const JqCore::Variant& value, double min, double max)
{
    // Refuses NaN first, which would slip through both comparisons below.
    const double n = toNumber(value);
    if (n < min || n > max)
        throw RuntimeError(ErrorCode::kOutOfRange, value);
    return n;
}

// The caller owns the result. Null means the value is not list-like, whereas an empty array gives
// an empty, non-null result.
std::unique_ptr<JqCore::Array> toArray(const JqCore::Variant& value)
{
    auto array = std::make_unique<JqCore::Array>();
    if (value.isArray()) {
        *array = *value.getArray();
        return array;
    }
    const auto* object = value.getScriptObject();
    if (object && object->getElements(*array, false))
        return array;
    return nullptr;
}

// A live object comes back as itself, so changes reach the original. A plain object, whose class
// text must be exactly "Object", is copied into a new live object; if one property cannot be read
// or stored, the partial copy is dropped and null returned.
JqCore::RefPtr<JqCore::LiveObject> toLiveObject(const JqCore::Variant& value)
{
    if (auto* live = value.getLiveObject())
        return JqCore::RefPtr<JqCore::LiveObject>(live);
    const auto* object = value.getScriptObject();
    if (!object || object->getClassText() != JqCore::String(u"Object"))
        return nullptr;
    JqCore::HashTable<JqCore::Variant> properties;
    if (value.getObjectProperties(properties, kCopyAllProperties) != 0)
        return nullptr;
    auto plain = JqCore::RefPtr<JqCore::LiveObject>::make();
    for (const auto& [name, property] : properties)
        if (plain->put(name, property) != 0)
            return nullptr;
    return plain;
}

int getByName(JqCore::LiveObject& object, const JqCore::String& name, JqCore::Variant& result)
{
    std::uint32_t id = 0;
    // A failed lookup returns its code before result is touched.
    if (const int code = object.getIDForName(name, id, nullptr, JqCore::kScopeInterface))
        return code;
    return object.get(id, result);
}

int definePropertyByName(JqCore::LiveObject& object, const JqCore::String& name, const JqCore::Variant& value)
{
    std::uint32_t id = 0;
    if (const int code = object.createIDForName(name, id))
        return code;
    const int code = object.put(id, value);
    // Only kNotHandled leads to the generic store; any other code, success included, goes back
    // unchanged.
    return code == ErrorCode::kNotHandled ? object.genericPut(id, value, nullptr) : code;
}

void setScriptCallHandler(ScriptCallHandler handler, void* data)
{
    callHandler = handler;
    callHandlerData = data;
}

int callScriptObjectMethod(const JqCore::Variant& object, const JqCore::String& name, const JqCore::Array& args,
                           JqCore::Variant& result, JqCore::Error* error)
{
    // The handler's code is returned as it is. Without a handler result stays untouched, and the
    // error is recorded only if the caller passed an Error.
    if (callHandler)
        return callHandler(callHandlerData, object, name.encode().c_str(), args, result, error);
    if (error)
        error->push(ErrorCode::kNoScriptHandler, name);
    return ErrorCode::kNoScriptHandler;
}

} // namespace Velt
