#pragma once

#include "platform/jq/Array.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstdint>
#include <memory>

/// Argument and number validation with the library's fixed codes, and conversions of script values. Each validation
/// throws `Velt::RuntimeError`; a failure that names the value carries it as the error's argument.
namespace Velt {

/// A copy of args[index]; undefined (or missing) throws 20.
[[nodiscard]] JqCore::Variant requireArgument(const JqCore::Array& args, std::size_t index);
/// The core's validation of `value` against a type text; its failing code is thrown with the value.
int validateType(const JqCore::Variant& value, const JqCore::String& type);
[[nodiscard]] JqCore::String toText(const JqCore::Variant& value);
/// The number; not finite throws 19 with the value.
[[nodiscard]] double toFiniteNumber(const JqCore::Variant& value);
/// Not a number: the core's code (19); not finite: 19; negative or not whole: 41 with the value.
[[nodiscard]] std::uint32_t toUnsignedInteger(const JqCore::Variant& value);
/// As toUnsignedInteger, negative whole numbers allowed.
[[nodiscard]] std::int32_t toInteger(const JqCore::Variant& value);
/// As toInteger; outside min..max throws 41 with the value.
[[nodiscard]] std::int32_t toIntegerInRange(const JqCore::Variant& value, std::int32_t min, std::int32_t max);
/// Not a number: the core's code with the value; not finite: 19; `nonNegative` and below 0: 41 with the value.
[[nodiscard]] double toNumber(const JqCore::Variant& value, bool nonNegative = false);
[[nodiscard]] double toNumberInRange(const JqCore::Variant& value, double min, double max);

/// The value object of class `Value` (Bounds, Point, Dimension, Margins, a layout manager) that `value` holds, or
/// null when it holds none.
template <class Value>
[[nodiscard]] Value* valueObject(const JqCore::Variant& value)
{
    JqCore::LiveObject* object = value.getLiveObject();
    return object ? static_cast<Value*>(object->getAs(Value::kTag)) : nullptr;
}

/// The value's array elements, or null when it is no array.
[[nodiscard]] std::unique_ptr<JqCore::Array> toArray(const JqCore::Variant& value);
/// A live object (a reference added), or a plain live object filled from a script object of class "Object";
/// null for anything else or when the copy fails.
[[nodiscard]] JqCore::RefPtr<JqCore::LiveObject> toLiveObject(const JqCore::Variant& value);
/// Reads a member by name in the interface scope; the first nonzero code.
int getByName(JqCore::LiveObject& object, const JqCore::String& name, JqCore::Variant& result);
int definePropertyByName(JqCore::LiveObject& object, const JqCore::String& name, const JqCore::Variant& value);

/// Calls a method of a script object through the handler that the global object installs: (data, the object, the
/// method's name in UTF-8, the arguments, the result, the error object) -> code.
using ScriptCallHandler = int (*)(void* data, const JqCore::Variant& object, const char* method,
                                  const JqCore::Array& args, JqCore::Variant& result, JqCore::Error* error);
void setScriptCallHandler(ScriptCallHandler handler, void* data);
/// Without a handler, 7 is pushed with the method's name and answered.
int callScriptObjectMethod(const JqCore::Variant& object, const JqCore::String& name, const JqCore::Array& args,
                           JqCore::Variant& result, JqCore::Error* error);

} // namespace Velt
