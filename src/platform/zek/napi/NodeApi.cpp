/*
 * Implements the Node-API functions on top of the js value classes. A call normally runs its body
 * inside Plain or Guarded, which turn C++ exceptions into statuses and record the outcome in the
 * environment. Bodies read handles through napi_env__::Get and hand out new values by pushing them
 * into the environment, usually through Make. The environment is the shared state: last error,
 * pending exception, handle scopes and unsettled deferreds. Control flows the other way in
 * napi_create_function, whose wrapper opens a scope, calls the native callback and throws any
 * pending exception on to the script.
 */
#include "platform/zek/napi/NodeApi.h"

#include "platform/js/Context.h"
#include "platform/js/Deferred.h"
#include "platform/js/Engine.h"
#include "platform/js/NativeFunction.h"
#include "platform/js/ScriptError.h"
#include "platform/zek/napi/Environment.h"
#include "platform/zek/napi/External.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

using js::Value;

/// Runs `body` for a function that may run script code: refused while an exception waits, and a script exception
/// that it raises becomes the pending one.
template <typename Body>
napi_status Guarded(napi_env env, Body body)
{
    // Without an environment there is nowhere to record an error, so the status alone carries it.
    if (!env)
        return napi_invalid_arg;
    // The body is not run at all here, so a refused call has no side effects: a deferred stays
    // unsettled and a property stays unset. Native code has to take the exception, or return to
    // its script caller, before it can run more script.
    if (env->HasPendingException())
        return env->Fail(napi_pending_exception);
    try {
        const napi_status status = body();
        return status == napi_ok ? env->Ok() : env->Fail(status);
    } catch (const js::ScriptError& error) {
        // The thrown script value itself is kept, not just its message, so
        // napi_get_and_clear_last_exception can return the same object that the script threw. This
        // handler stands before the general one so that a script error is not reduced to a generic
        // failure.
        env->SetPendingException(error.ToValue(env->Ref()));
        return env->Fail(napi_pending_exception);
    } catch (const std::exception&) {
        return env->Fail(napi_generic_failure);
    }
}

/// Runs `body` for a function that runs no script code.
template <typename Body>
napi_status Plain(napi_env env, Body body)
{
    // Pending exceptions are deliberately not tested here: functions such as
    // napi_is_exception_pending, napi_get_and_clear_last_exception and napi_close_handle_scope
    // have to work while one waits. A script error raised in the body gives only a generic failure
    // and does not become pending.
    if (!env)
        return napi_invalid_arg;
    try {
        const napi_status status = body();
        return status == napi_ok ? env->Ok() : env->Fail(status);
    } catch (const js::ScriptError&) {
        return env->Fail(napi_generic_failure);
    } catch (const std::exception&) {
        return env->Fail(napi_generic_failure);
    }
}

// Last step of the functions that return a handle: pushes the value into the environment and
// stores the handle. It returns a bare status, because the surrounding Plain or Guarded records it
// as the last error.
napi_status Make(napi_env env, napi_value* result, Value value)
{
    if (!result)
        return napi_invalid_arg;
    *result = env->Push(std::move(value));
    return napi_ok;
}

// True for a null handle and for a handle that holds an empty Value. Script undefined and null are
// real values and are not missing, so callers can still pass them as arguments, keys or
// resolutions.
bool Missing(napi_value value)
{
    return value == nullptr || napi_env__::Get(value).IsEmpty();
}

// Null text gives an empty view whatever the length, which lets napi_create_function accept a null
// name. The view borrows the caller's bytes, so it must be used before the caller's buffer goes
// away.
std::string_view TextOf(const char* text, std::size_t length)
{
    if (!text)
        return {};
    return {text, length == NAPI_AUTO_LENGTH ? std::strlen(text) : length};
}

/// Where a text of this many bytes may be cut without splitting a character.
std::size_t CharacterBoundary(const std::string& text, std::size_t room)
{
    // This test also keeps the loop below from reading past the end, since text[room] is then a
    // byte of the text.
    if (room >= text.size())
        return text.size();
    // UTF-8 continuation bytes have the form 10xxxxxx. If the first byte left out is one of these,
    // the cut falls inside a character, so it moves back to that character's lead byte. For the
    // bytes 61 C3 A9 and room 2, text[2] is A9, room becomes 1, text[1] is C3 and the loop stops:
    // only the 61 is kept.
    while (room > 0 && (static_cast<unsigned char>(text[room]) & 0xC0) == 0x80)
        --room;
    return room;
}

// Shared by the functions that create an error without throwing it. The message must already be a
// script string, while the code is optional and may be a null handle.
napi_status MakeError(napi_env env, napi_value code, napi_value message, const char* type, napi_value* result)
{
    return Plain(env, [&] {
        if (Missing(message) || napi_env__::Get(message).GetType() != Value::Type::String)
            return napi_string_expected;
        // The constructor is looked up on the global object by name, so the result is an ordinary
        // script error of that type, made as `new Error(text)` would make it.
        const Value constructor = env->Script().Global().GetProperty(type);
        const Value& text = napi_env__::Get(message);
        const Value error = constructor.Construct({&text, 1});
        // With no code given the property is not set at all, so a script sees no "code" on the
        // error rather than an undefined one.
        if (!Missing(code))
            error.SetProperty("code", napi_env__::Get(code));
        return Make(env, result, error);
    });
}

// Builds the error from C strings and leaves it pending; nothing is thrown in C++ here. The script
// sees it once the native callback has returned, so the callback should return soon after this. A
// null message becomes an empty text, and a null code sets no property.
napi_status ThrowNew(napi_env env, const char* type, const char* code, const char* message)
{
    return Plain(env, [&] {
        const Value text = Value::String(env->Ref(), message ? message : "");
        const Value error = env->Script().Global().GetProperty(type).Construct({&text, 1});
        if (code)
            error.SetProperty("code", Value::String(env->Ref(), code));
        // Reached only when the error was built completely. If the construction raises, Plain
        // answers a generic failure and this error is not set.
        env->SetPendingException(error);
        return napi_ok;
    });
}

/// What a native function is called with, as `napi_get_cb_info` reads it.
struct CallbackInfo {
    // These handles are pushed in the scope opened for the call and are valid only until that
    // scope closes.
    napi_value self;
    std::vector<napi_value> arguments;
    void* data;
};

} // namespace

// The public header declares this type as an opaque struct in the global namespace, so the
// definition has to stand outside the unnamed namespace. Inheriting adds the fields without
// repeating them.
struct napi_callback_info__ : CallbackInfo { };

extern "C" {

napi_status napi_get_last_error_info(napi_env env, const napi_extended_error_info** result)
{
    // Checked by hand instead of through Plain, which would record an outcome of its own. The
    // result points into the environment, so it must not be used after the environment is gone and
    // its content may change with later calls.
    if (!env || !result)
        return napi_invalid_arg;
    *result = &env->LastError();
    return napi_ok; // Reading the last error leaves it as it was.
}

napi_status napi_get_undefined(napi_env env, napi_value* result)
{
    return Plain(env, [&] { return Make(env, result, Value::Undefined(env->Ref())); });
}

napi_status napi_get_null(napi_env env, napi_value* result)
{
    return Plain(env, [&] { return Make(env, result, Value::Null(env->Ref())); });
}

napi_status napi_get_global(napi_env env, napi_value* result)
{
    return Plain(env, [&] { return Make(env, result, env->Script().Global()); });
}

napi_status napi_get_boolean(napi_env env, bool value, napi_value* result)
{
    return Plain(env, [&] { return Make(env, result, Value::Boolean(env->Ref(), value)); });
}

napi_status napi_create_boolean(napi_env env, bool value, napi_value* result)
{
    return napi_get_boolean(env, value, result);
}

napi_status napi_create_object(napi_env env, napi_value* result)
{
    return Plain(env, [&] { return Make(env, result, Value::Object(env->Ref())); });
}

napi_status napi_create_array(napi_env env, napi_value* result)
{
    return Plain(env, [&] { return Make(env, result, Value::Array(env->Ref())); });
}

napi_status napi_create_array_with_length(napi_env env, std::size_t length, napi_value* result)
{
    return Plain(env, [&] {
        // `new Array(n)`: a length and no elements, so a huge length costs nothing until filled.
        if (length > std::numeric_limits<std::uint32_t>::max())
            return napi_invalid_arg;
        // The length goes in as a single number argument, which the Array constructor takes as a
        // length, not as an element. 4294967295 is the largest length accepted; 4294967296 is
        // refused above.
        const Value size = Value::Number(env->Ref(), static_cast<double>(length));
        return Make(env, result, env->Script().Global().GetProperty("Array").Construct({&size, 1}));
    });
}

napi_status napi_create_double(napi_env env, double value, napi_value* result)
{
    return Plain(env, [&] { return Make(env, result, Value::Number(env->Ref(), value)); });
}

napi_status napi_create_int32(napi_env env, std::int32_t value, napi_value* result)
{
    // Script numbers are doubles, and a double holds every 32-bit integer exactly, so nothing is
    // lost on this path or in napi_create_uint32.
    return napi_create_double(env, value, result);
}

napi_status napi_create_uint32(napi_env env, std::uint32_t value, napi_value* result)
{
    return napi_create_double(env, value, result);
}

napi_status napi_create_int64(napi_env env, std::int64_t value, napi_value* result)
{
    // A double holds integers exactly only up to 2^53 in magnitude; larger ones may be rounded.
    // For example, 9007199254740993 becomes 9007199254740992. No BigInt is made.
    return napi_create_double(env, static_cast<double>(value), result);
}

napi_status napi_create_string_utf8(napi_env env, const char* text, std::size_t length, napi_value* result)
{
    return Plain(env, [&] {
        // A null text is accepted only with length 0, giving an empty string. NAPI_AUTO_LENGTH is
        // not 0, so a null text to be measured is refused before anything reads it.
        if (!text && length != 0)
            return napi_invalid_arg;
        return Make(env, result, Value::String(env->Ref(), TextOf(text, length)));
    });
}

napi_status napi_create_string_utf16(napi_env env, const char16_t* text, std::size_t length, napi_value* result)
{
    return Plain(env, [&] {
        if (!text && length != 0)
            return napi_invalid_arg;
        // Length counts 16-bit units, not bytes or characters. With NAPI_AUTO_LENGTH the view's
        // constructor searches for the terminating zero unit, so the text must have one.
        const std::u16string_view view =
            text ? (length == NAPI_AUTO_LENGTH ? std::u16string_view(text) : std::u16string_view(text, length))
                 : std::u16string_view();
        return Make(env, result, Value::String(env->Ref(), view));
    });
}

napi_status napi_create_error(napi_env env, napi_value code, napi_value message, napi_value* result)
{
    return MakeError(env, code, message, "Error", result);
}

napi_status napi_create_type_error(napi_env env, napi_value code, napi_value message, napi_value* result)
{
    return MakeError(env, code, message, "TypeError", result);
}

napi_status napi_create_external(napi_env env, void* data, napi_finalize finalize, void* hint, napi_value* result)
{
    // The finalizer runs when the engine collects the script object, at a time the caller does not
    // choose. The data must stay valid until then.
    return Plain(env, [&] { return Make(env, result, zek::MakeExternal(env, data, finalize, hint)); });
}

napi_status napi_typeof(napi_env env, napi_value value, napi_valuetype* result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        const Value& held = napi_env__::Get(value);
        switch (held.GetType()) {
        case Value::Type::Empty:
            return napi_invalid_arg;
        case Value::Type::Undefined:
            *result = napi_undefined;
            break;
        case Value::Type::Null:
            *result = napi_null;
            break;
        case Value::Type::Boolean:
            *result = napi_boolean;
            break;
        case Value::Type::Number:
            *result = napi_number;
            break;
        case Value::Type::String:
            *result = napi_string;
            break;
        case Value::Type::Symbol:
            *result = napi_symbol;
            break;
        case Value::Type::BigInt:
            *result = napi_bigint;
            break;
        // An external is an object to the engine too, so it is tested first; otherwise it would be
        // reported as a plain object. Arrays, errors and promises all answer napi_object, and
        // their own test functions tell them apart.
        case Value::Type::Object:
            *result = zek::IsExternal(held) ? napi_external : held.IsFunction() ? napi_function : napi_object;
            break;
        }
        return napi_ok;
    });
}

napi_status napi_is_empty(napi_env env, napi_value value, bool* result)
{
    // Unlike the other type tests, this one accepts a missing value, since that is the very thing
    // it reports. A null handle answers true as well, and a handle holding undefined answers
    // false.
    return Plain(env, [&] {
        if (!result)
            return napi_invalid_arg;
        *result = Missing(value);
        return napi_ok;
    });
}

napi_status napi_is_array(napi_env env, napi_value value, bool* result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        *result = napi_env__::Get(value).IsArray();
        return napi_ok;
    });
}

napi_status napi_is_error(napi_env env, napi_value value, bool* result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        *result = napi_env__::Get(value).IsError();
        return napi_ok;
    });
}

napi_status napi_is_promise(napi_env env, napi_value value, bool* result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        *result = napi_env__::Get(value).IsPromise();
        return napi_ok;
    });
}

napi_status napi_strict_equals(napi_env env, napi_value left, napi_value right, bool* result)
{
    return Plain(env, [&] {
        if (Missing(left) || Missing(right) || !result)
            return napi_invalid_arg;
        *result = napi_env__::Get(left).StrictEquals(napi_env__::Get(right));
        return napi_ok;
    });
}

napi_status napi_get_value_double(napi_env env, napi_value value, double* result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        const Value& held = napi_env__::Get(value);
        // No conversion takes place in the napi_get_value functions: the string "5" answers
        // napi_number_expected here. A caller that wants script conversion calls
        // napi_coerce_to_number first. Because the type is already right, reading the number
        // cannot run script code, so Plain is enough.
        if (held.GetType() != Value::Type::Number)
            return napi_number_expected;
        *result = held.ToNumber();
        return napi_ok;
    });
}

napi_status napi_get_value_int32(napi_env env, napi_value value, std::int32_t* result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        const Value& held = napi_env__::Get(value);
        if (held.GetType() != Value::Type::Number)
            return napi_number_expected;
        *result = held.ToInt32();
        return napi_ok;
    });
}

napi_status napi_get_value_uint32(napi_env env, napi_value value, std::uint32_t* result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        const Value& held = napi_env__::Get(value);
        if (held.GetType() != Value::Type::Number)
            return napi_number_expected;
        *result = held.ToUInt32();
        return napi_ok;
    });
}

napi_status napi_get_value_int64(napi_env env, napi_value value, std::int64_t* result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        const Value& held = napi_env__::Get(value);
        if (held.GetType() != Value::Type::Number)
            return napi_number_expected;
        // Out-of-range values are clamped before the cast, because casting a double that does not
        // fit the integer type is undefined behaviour. The limit literal rounds to 2^63 as a
        // double, so >= catches 2^63 itself, the first value that would not fit. 1e19 gives the
        // maximum, -1e19 the minimum, and -2.9 is cut to -2.
        const double number = held.ToNumber();
        // NaN and the infinities give 0, as the integer conversions of the language do.
        constexpr double kLimit = 9223372036854775807.0;
        *result = !std::isfinite(number) ? 0
                  : number >= kLimit     ? std::numeric_limits<std::int64_t>::max()
                  : number <= -kLimit    ? std::numeric_limits<std::int64_t>::min()
                                         : static_cast<std::int64_t>(number);
        return napi_ok;
    });
}

napi_status napi_get_value_bool(napi_env env, napi_value value, bool* result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        const Value& held = napi_env__::Get(value);
        if (held.GetType() != Value::Type::Boolean)
            return napi_boolean_expected;
        *result = held.ToBoolean();
        return napi_ok;
    });
}

napi_status napi_get_value_string_utf8(napi_env env, napi_value value, char* buffer, std::size_t size,
                                       std::size_t* result)
{
    return Plain(env, [&] {
        if (Missing(value))
            return napi_invalid_arg;
        const Value& held = napi_env__::Get(value);
        if (held.GetType() != Value::Type::String)
            return napi_string_expected;
        const std::string text = held.ToString();
        // First half of the usual two-call pattern. The length is in UTF-8 bytes without the NUL,
        // so the caller allocates one byte more and passes that size in the second call. Here the
        // result pointer is required, as there is nothing else to fill.
        if (!buffer) {
            if (!result)
                return napi_invalid_arg;
            *result = text.size();
            return napi_ok;
        }
        // There is no room even for the NUL, so the buffer stays untouched. Without this case,
        // size - 1 below would wrap round to a huge value and the copy would overrun the buffer.
        if (size == 0) {
            if (result)
                *result = 0;
            return napi_ok;
        }
        // One byte is held back for the NUL. The number reported is what was copied, not the full
        // length, so a cut text can be detected only by comparing it with the length from a call
        // without a buffer.
        const std::size_t copied = CharacterBoundary(text, size - 1);
        std::memcpy(buffer, text.data(), copied);
        buffer[copied] = '\0';
        if (result)
            *result = copied;
        return napi_ok;
    });
}

napi_status napi_get_value_external(napi_env env, napi_value value, void** result)
{
    return Plain(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        const Value& held = napi_env__::Get(value);
        // Has to come before ExternalData, which casts the object's private pointer without
        // checking what kind of object it is.
        if (!zek::IsExternal(held))
            return napi_invalid_arg;
        *result = zek::ExternalData(held);
        return napi_ok;
    });
}

napi_status napi_get_array_length(napi_env env, napi_value value, std::uint32_t* result)
{
    // Guarded because the length is read as an ordinary property, so this call is refused while an
    // exception is pending, unlike napi_is_array.
    return Guarded(env, [&] {
        if (Missing(value) || !result)
            return napi_invalid_arg;
        const Value& held = napi_env__::Get(value);
        if (!held.IsArray())
            return napi_array_expected;
        *result = held.GetProperty("length").ToUInt32();
        return napi_ok;
    });
}

napi_status napi_coerce_to_bool(napi_env env, napi_value value, napi_value* result)
{
    return Guarded(env, [&] {
        if (Missing(value))
            return napi_invalid_arg;
        return Make(env, result, Value::Boolean(env->Ref(), napi_env__::Get(value).ToBoolean()));
    });
}

napi_status napi_coerce_to_number(napi_env env, napi_value value, napi_value* result)
{
    // Converting an object may call its valueOf or toString, which is script code that can throw;
    // Guarded then makes that exception pending. A symbol or a BigInt raises a TypeError in script
    // conversion and would take the same path.
    return Guarded(env, [&] {
        if (Missing(value))
            return napi_invalid_arg;
        return Make(env, result, Value::Number(env->Ref(), napi_env__::Get(value).ToNumber()));
    });
}

napi_status napi_coerce_to_object(napi_env env, napi_value value, napi_value* result)
{
    return Guarded(env, [&] {
        if (Missing(value))
            return napi_invalid_arg;
        return Make(env, result, napi_env__::Get(value).ToObject());
    });
}

napi_status napi_coerce_to_string(napi_env env, napi_value value, napi_value* result)
{
    return Guarded(env, [&] {
        if (Missing(value))
            return napi_invalid_arg;
        // The text travels as UTF-16, the form script strings have, so an unpaired surrogate need
        // not pass through UTF-8, which cannot represent it.
        return Make(env, result, Value::String(env->Ref(), napi_env__::Get(value).ToUtf16()));
    });
}

napi_status napi_set_property(napi_env env, napi_value object, napi_value key, napi_value value)
{
    // An assignment as in script: it may call a setter on the object or on its prototypes, which
    // is why it is guarded. Objects only; a primitive target is refused rather than wrapped.
    return Guarded(env, [&] {
        if (Missing(object) || Missing(key) || Missing(value))
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        target.SetProperty(napi_env__::Get(key), napi_env__::Get(value));
        return napi_ok;
    });
}

napi_status napi_create_property(napi_env env, napi_value object, napi_value key, napi_value value)
{
    return Guarded(env, [&] {
        if (Missing(object) || Missing(key) || Missing(value))
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        const JSContextRef context = env->Ref();
        // Defining through a descriptor does not consult setters or inherited properties, so a key
        // such as "__proto__" becomes ordinary data instead of changing the prototype.
        const Value descriptor = Value::Object(context);
        descriptor.SetProperty("value", napi_env__::Get(value));
        // Flags left out of a descriptor default to false for a new property, so all three are set
        // to give the same kind of property that a plain assignment creates.
        for (const char* flag : {"writable", "enumerable", "configurable"})
            descriptor.SetProperty(flag, Value::Boolean(context, true));
        const Value arguments[] = {target, napi_env__::Get(key), descriptor};
        // False when the object refuses the property: frozen, or not extensible.
        return env->DefineProperty().Call(arguments).ToBoolean() ? napi_ok : napi_generic_failure;
    });
}

napi_status napi_get_property(napi_env env, napi_value object, napi_value key, napi_value* result)
{
    return Guarded(env, [&] {
        if (Missing(object) || Missing(key))
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        // A getter may run here. A property that does not exist is no error in script: it reads as
        // undefined, and the status is napi_ok.
        return Make(env, result, target.GetProperty(napi_env__::Get(key)));
    });
}

napi_status napi_has_property(napi_env env, napi_value object, napi_value key, bool* result)
{
    return Guarded(env, [&] {
        if (Missing(object) || Missing(key) || !result)
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        *result = target.HasProperty(napi_env__::Get(key));
        return napi_ok;
    });
}

napi_status napi_delete_property(napi_env env, napi_value object, napi_value key, bool* result)
{
    return Guarded(env, [&] {
        if (Missing(object) || Missing(key))
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        // The outcome of the deletion goes only to the optional result; a false answer still gives
        // napi_ok. A caller that cares has to pass a result pointer.
        const bool deleted = target.DeleteProperty(napi_env__::Get(key));
        if (result)
            *result = deleted;
        return napi_ok;
    });
}

napi_status napi_set_named_property(napi_env env, napi_value object, const char* name, napi_value value)
{
    return Guarded(env, [&] {
        // The name has no length parameter, so it must be NUL-terminated, and a name containing a
        // NUL can be reached only through the functions that take a key handle.
        if (Missing(object) || !name || Missing(value))
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        target.SetProperty(name, napi_env__::Get(value));
        return napi_ok;
    });
}

napi_status napi_get_named_property(napi_env env, napi_value object, const char* name, napi_value* result)
{
    return Guarded(env, [&] {
        if (Missing(object) || !name)
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        return Make(env, result, target.GetProperty(std::string_view(name)));
    });
}

napi_status napi_set_element(napi_env env, napi_value object, std::uint32_t index, napi_value value)
{
    return Guarded(env, [&] {
        if (Missing(object) || Missing(value))
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        // Takes the index as a number, sparing the caller a key handle. The target only has to be
        // an object, not an array.
        target.SetIndex(index, napi_env__::Get(value));
        return napi_ok;
    });
}

napi_status napi_get_element(napi_env env, napi_value object, std::uint32_t index, napi_value* result)
{
    return Guarded(env, [&] {
        if (Missing(object))
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        return Make(env, result, target.GetIndex(index));
    });
}

napi_status napi_get_property_names(napi_env env, napi_value object, napi_value* result)
{
    return Guarded(env, [&] {
        if (Missing(object))
            return napi_invalid_arg;
        const Value& target = napi_env__::Get(object);
        if (!target.IsObject())
            return napi_object_expected;
        // The names are turned into script strings first, since the array is built from a finished
        // list. An object without such keys gives an empty array, not an error.
        std::vector<Value> names;
        for (const std::string& name : target.PropertyNames())
            names.push_back(Value::String(env->Ref(), name));
        return Make(env, result, Value::Array(env->Ref(), names));
    });
}

napi_status napi_create_function(napi_env env, const char* name, std::size_t length, napi_callback callback, void* data,
                                 napi_value* result)
{
    return Plain(env, [&] {
        if (!callback)
            return napi_invalid_arg;
        // The script may hold the function longer than the environment lives. A strong pointer
        // here would keep the environment alive for as long as the function exists, so only a weak
        // one is captured. The data pointer is captured as it is and has no finalizer, so it must
        // stay valid while the function can be called.
        const std::weak_ptr<napi_env__> weak = env->self;
        auto body = [weak, callback, data](const js::CallInfo& call) -> Value {
            // Locked for the whole call, so the environment cannot be destroyed while the callback
            // runs, even if its other owners let go of it.
            const auto environment = weak.lock();
            if (!environment)
                throw js::ScriptError("The extension's runtime has closed");
            napi_env__& own = *environment;
            // Opened before anything is pushed, so that self, the arguments and whatever the
            // callback creates are dropped together when it returns. Without it, handles from
            // repeated calls would pile up in the outer scope.
            const napi_handle_scope scope = own.OpenScope();
            // Lives on this stack frame, so the callback must not store the info pointer for use
            // after it has returned.
            napi_callback_info__ info;
            info.self = own.Push(call.self);
            info.data = data;
            info.arguments.reserve(call.arguments.size());
            for (const Value& argument : call.arguments)
                info.arguments.push_back(own.Push(argument));
            const napi_value answer = callback(&own, &info);
            // Copied out before the scope closes, because the answer's handle belongs to that
            // scope. A callback that returns a null handle gives an empty Value.
            Value kept = Missing(answer) ? Value() : napi_env__::Get(answer);
            (void)own.CloseScope(scope);
            // Tested only after the scope is closed, so that throwing does not leave it open. The
            // pending exception is taken, not just read, so it does not block later calls, and it
            // wins over any value the callback returned.
            if (own.HasPendingException())
                throw js::ScriptError(own.Ref(), own.TakePendingException().Get());
            return kept;
        };
        return Make(env, result, js::MakeFunction(env->Ref(), TextOf(name, length), std::move(body)));
    });
}

napi_status napi_get_cb_info(napi_env env, napi_callback_info info, std::size_t* argc, napi_value* argv,
                             napi_value* self, void** data)
{
    return Plain(env, [&] {
        if (!info)
            return napi_invalid_arg;
        // Each output is optional, and argv is filled only together with argc, which gives its
        // size. With room for 3 and 1 argument passed, argv gets the argument and two undefined
        // handles, and argc becomes 1. With room for 1 and 3 passed, argv gets the first and argc
        // becomes 3, which tells the caller that some were left out.
        if (argc) {
            const std::size_t room = *argc;
            if (argv) {
                // Pushed at most once and only if a slot needs it; all the empty slots then share
                // the one handle.
                napi_value undefined = nullptr;
                for (std::size_t index = 0; index < room; ++index) {
                    if (index < info->arguments.size()) {
                        argv[index] = info->arguments[index];
                        continue;
                    }
                    if (!undefined)
                        undefined = env->Push(Value::Undefined(env->Ref()));
                    argv[index] = undefined;
                }
            }
            *argc = info->arguments.size();
        }
        if (self)
            *self = info->self;
        if (data)
            *data = info->data;
        return napi_ok;
    });
}

napi_status napi_call_function(napi_env env, napi_value self, napi_value function, std::size_t argc,
                               const napi_value* argv, napi_value* result)
{
    return Guarded(env, [&] {
        // A null argv is accepted when there are no arguments to read from it.
        if (Missing(function) || (argc > 0 && !argv))
            return napi_invalid_arg;
        const Value& callee = napi_env__::Get(function);
        if (!callee.IsFunction())
            return napi_function_expected;
        std::vector<Value> arguments;
        arguments.reserve(argc);
        for (std::size_t index = 0; index < argc; ++index) {
            // An argument without a value stops the call before the function has run. To pass
            // undefined, the caller needs a handle from napi_get_undefined.
            if (Missing(argv[index]))
                return napi_invalid_arg;
            arguments.push_back(napi_env__::Get(argv[index]));
        }
        Value answer = callee.Call(arguments, Missing(self) ? Value() : napi_env__::Get(self));
        // The result is optional here, so a caller that ignores the answer can pass null. If the
        // function throws, this line is not reached and the result stays as it was.
        if (result)
            *result = env->Push(std::move(answer));
        return napi_ok;
    });
}

napi_status napi_throw(napi_env env, napi_value error)
{
    return Plain(env, [&] {
        if (Missing(error))
            return napi_invalid_arg;
        // Any script value can be thrown, not just errors. It waits in the environment until it is
        // taken or the native callback returns, and functions that use Guarded are refused
        // meanwhile.
        env->SetPendingException(napi_env__::Get(error));
        return napi_ok;
    });
}

napi_status napi_throw_error(napi_env env, const char* code, const char* message)
{
    return ThrowNew(env, "Error", code, message);
}

napi_status napi_throw_type_error(napi_env env, const char* code, const char* message)
{
    return ThrowNew(env, "TypeError", code, message);
}

napi_status napi_is_exception_pending(napi_env env, bool* result)
{
    return Plain(env, [&] {
        if (!result)
            return napi_invalid_arg;
        *result = env->HasPendingException();
        return napi_ok;
    });
}

napi_status napi_get_and_clear_last_exception(napi_env env, napi_value* result)
{
    return Plain(env, [&] {
        // Taking it clears the pending state, after which guarded functions work again. To pass
        // the exception on after cleaning up, native code gives the value back to napi_throw.
        Value exception = env->TakePendingException();
        return Make(env, result, exception.IsEmpty() ? Value::Undefined(env->Ref()) : std::move(exception));
    });
}

napi_status napi_open_handle_scope(napi_env env, napi_handle_scope* result)
{
    return Plain(env, [&] {
        if (!result)
            return napi_invalid_arg;
        *result = env->OpenScope();
        return napi_ok;
    });
}

napi_status napi_close_handle_scope(napi_env env, napi_handle_scope scope)
{
    // The environment decides whether this scope may be closed now; a refusal is reported as a
    // mismatch. Values needed afterwards must not depend on handles from the closed scope.
    return Plain(env, [&] { return env->CloseScope(scope) ? napi_ok : napi_handle_scope_mismatch; });
}

napi_status napi_create_promise(napi_env env, napi_deferred* deferred, napi_value* promise)
{
    return Plain(env, [&] {
        if (!deferred || !promise)
            return napi_invalid_arg;
        // The environment keeps the deferred until napi_resolve_deferred or napi_reject_deferred
        // releases it. The promise is pushed first, because the deferred is moved away in the step
        // after.
        auto made = std::make_unique<js::Deferred>(env->Ref());
        *promise = env->Push(made->Promise());
        *deferred = env->Keep(std::move(made));
        return napi_ok;
    });
}

napi_status napi_resolve_deferred(napi_env env, napi_deferred deferred, napi_value resolution)
{
    return Guarded(env, [&] {
        // Checked before the deferred is released, so a call with a missing resolution leaves it
        // unsettled and the caller can try again.
        if (Missing(resolution))
            return napi_invalid_arg;
        // Release takes the deferred out of the environment, so a handle serves for one
        // settlement, either resolve or reject, and must not be used afterwards. The local owner
        // frees it when this body ends, even if settling raises.
        const auto kept = env->Release(deferred);
        if (!kept)
            return napi_invalid_arg;
        kept->Resolve(napi_env__::Get(resolution));
        return napi_ok;
    });
}

napi_status napi_reject_deferred(napi_env env, napi_deferred deferred, napi_value rejection)
{
    return Guarded(env, [&] {
        if (Missing(rejection))
            return napi_invalid_arg;
        // Follows the same order as napi_resolve_deferred: the rejection is checked first, then
        // the deferred is given up, then it is settled.
        const auto kept = env->Release(deferred);
        if (!kept)
            return napi_invalid_arg;
        kept->Reject(napi_env__::Get(rejection));
        return napi_ok;
    });
}

napi_status napi_run_script(napi_env env, napi_value script, napi_value* result)
{
    return Guarded(env, [&] {
        if (Missing(script))
            return napi_invalid_arg;
        const Value& source = napi_env__::Get(script);
        // Only a string is taken as source; other values are refused, not converted. A syntax
        // error or an exception thrown by the script becomes the pending exception through
        // Guarded.
        if (source.GetType() != Value::Type::String)
            return napi_string_expected;
        return Make(env, result, env->Script().Evaluate(source.ToString()));
    });
}

} // extern "C"
