#pragma once

#include <cstddef>
#include <cstdint>

// Node-API: the C interface through which native code makes and reads the values of an extension's script. Every
// function answers a status and, through `napi_get_last_error_info`, the last error of its environment. A function
// that runs script code (a getter, a call, a coercion) answers `napi_pending_exception` when the script throws; the
// exception then waits in the environment until `napi_get_and_clear_last_exception` takes it, or until the native
// function returns and the exception is thrown on to its script caller.
//
// Values live in the innermost open handle scope of their environment; a scope is opened around every call from a
// script into a native function. The runtime adds three functions of its own: `napi_is_empty`, true for a handle
// that holds no value at all (not even undefined); `napi_create_boolean`; and `napi_create_property`, which defines
// an own data property where `napi_set_property` assigns.

extern "C" {

using napi_env = struct napi_env__*;
using napi_value = struct napi_value__*;
using napi_handle_scope = struct napi_handle_scope__*;
using napi_callback_info = struct napi_callback_info__*;
using napi_deferred = struct napi_deferred__*;

enum napi_valuetype {
    napi_undefined,
    napi_null,
    napi_boolean,
    napi_number,
    napi_string,
    napi_symbol,
    napi_object,
    napi_function,
    napi_external,
    napi_bigint,
};

enum napi_status {
    napi_ok,
    napi_invalid_arg,
    napi_object_expected,
    napi_string_expected,
    napi_name_expected,
    napi_function_expected,
    napi_number_expected,
    napi_boolean_expected,
    napi_array_expected,
    napi_generic_failure,
    napi_pending_exception,
    napi_cancelled,
    napi_escape_called_twice,
    napi_handle_scope_mismatch,
    napi_callback_scope_mismatch,
    napi_queue_full,
    napi_closing,
    napi_bigint_expected,
    napi_date_expected,
    napi_arraybuffer_expected,
    napi_detachable_arraybuffer_expected,
    napi_would_deadlock,
};

struct napi_extended_error_info {
    const char* error_message;
    void* engine_reserved;
    std::uint32_t engine_error_code;
    napi_status error_code;
};

using napi_callback = napi_value (*)(napi_env env, napi_callback_info info);
using napi_finalize = void (*)(napi_env env, void* data, void* hint);

/// A length that asks the function to measure a NUL-terminated text.
inline constexpr std::size_t NAPI_AUTO_LENGTH = SIZE_MAX;

napi_status napi_get_last_error_info(napi_env env, const napi_extended_error_info** result);

napi_status napi_get_undefined(napi_env env, napi_value* result);
napi_status napi_get_null(napi_env env, napi_value* result);
napi_status napi_get_global(napi_env env, napi_value* result);
napi_status napi_get_boolean(napi_env env, bool value, napi_value* result);
napi_status napi_create_boolean(napi_env env, bool value, napi_value* result);

napi_status napi_create_object(napi_env env, napi_value* result);
napi_status napi_create_array(napi_env env, napi_value* result);
napi_status napi_create_array_with_length(napi_env env, std::size_t length, napi_value* result);
napi_status napi_create_double(napi_env env, double value, napi_value* result);
napi_status napi_create_int32(napi_env env, std::int32_t value, napi_value* result);
napi_status napi_create_uint32(napi_env env, std::uint32_t value, napi_value* result);
napi_status napi_create_int64(napi_env env, std::int64_t value, napi_value* result);
napi_status napi_create_string_utf8(napi_env env, const char* text, std::size_t length, napi_value* result);
napi_status napi_create_string_utf16(napi_env env, const char16_t* text, std::size_t length, napi_value* result);
napi_status napi_create_error(napi_env env, napi_value code, napi_value message, napi_value* result);
napi_status napi_create_type_error(napi_env env, napi_value code, napi_value message, napi_value* result);
napi_status napi_create_external(napi_env env, void* data, napi_finalize finalize, void* hint, napi_value* result);

napi_status napi_typeof(napi_env env, napi_value value, napi_valuetype* result);
napi_status napi_is_empty(napi_env env, napi_value value, bool* result);
napi_status napi_is_array(napi_env env, napi_value value, bool* result);
napi_status napi_is_error(napi_env env, napi_value value, bool* result);
napi_status napi_is_promise(napi_env env, napi_value value, bool* result);
napi_status napi_strict_equals(napi_env env, napi_value left, napi_value right, bool* result);
napi_status napi_get_value_double(napi_env env, napi_value value, double* result);
napi_status napi_get_value_int32(napi_env env, napi_value value, std::int32_t* result);
napi_status napi_get_value_uint32(napi_env env, napi_value value, std::uint32_t* result);
napi_status napi_get_value_int64(napi_env env, napi_value value, std::int64_t* result);
napi_status napi_get_value_bool(napi_env env, napi_value value, bool* result);
/// Copies at most `size - 1` bytes and a NUL, never cutting a character; with no buffer, gives the whole length.
napi_status napi_get_value_string_utf8(napi_env env, napi_value value, char* buffer, std::size_t size,
                                       std::size_t* result);
napi_status napi_get_value_external(napi_env env, napi_value value, void** result);
napi_status napi_get_array_length(napi_env env, napi_value value, std::uint32_t* result);

napi_status napi_coerce_to_bool(napi_env env, napi_value value, napi_value* result);
napi_status napi_coerce_to_number(napi_env env, napi_value value, napi_value* result);
napi_status napi_coerce_to_object(napi_env env, napi_value value, napi_value* result);
napi_status napi_coerce_to_string(napi_env env, napi_value value, napi_value* result);

napi_status napi_set_property(napi_env env, napi_value object, napi_value key, napi_value value);
napi_status napi_create_property(napi_env env, napi_value object, napi_value key, napi_value value);
napi_status napi_get_property(napi_env env, napi_value object, napi_value key, napi_value* result);
napi_status napi_has_property(napi_env env, napi_value object, napi_value key, bool* result);
napi_status napi_delete_property(napi_env env, napi_value object, napi_value key, bool* result);
napi_status napi_set_named_property(napi_env env, napi_value object, const char* name, napi_value value);
napi_status napi_get_named_property(napi_env env, napi_value object, const char* name, napi_value* result);
napi_status napi_set_element(napi_env env, napi_value object, std::uint32_t index, napi_value value);
napi_status napi_get_element(napi_env env, napi_value object, std::uint32_t index, napi_value* result);
/// The enumerable string keys of the object and its prototypes, in the language's order, as an array.
napi_status napi_get_property_names(napi_env env, napi_value object, napi_value* result);

napi_status napi_create_function(napi_env env, const char* name, std::size_t length, napi_callback callback, void* data,
                                 napi_value* result);
/// In: `*argc` is the room in `argv`. Out: the number of arguments; missing ones fill `argv` with undefined.
napi_status napi_get_cb_info(napi_env env, napi_callback_info info, std::size_t* argc, napi_value* argv,
                             napi_value* self, void** data);
napi_status napi_call_function(napi_env env, napi_value self, napi_value function, std::size_t argc,
                               const napi_value* argv, napi_value* result);

napi_status napi_throw(napi_env env, napi_value error);
napi_status napi_throw_error(napi_env env, const char* code, const char* message);
napi_status napi_throw_type_error(napi_env env, const char* code, const char* message);
napi_status napi_is_exception_pending(napi_env env, bool* result);
/// Undefined when no exception is pending.
napi_status napi_get_and_clear_last_exception(napi_env env, napi_value* result);

napi_status napi_open_handle_scope(napi_env env, napi_handle_scope* result);
napi_status napi_close_handle_scope(napi_env env, napi_handle_scope scope);

napi_status napi_create_promise(napi_env env, napi_deferred* deferred, napi_value* promise);
napi_status napi_resolve_deferred(napi_env env, napi_deferred deferred, napi_value resolution);
napi_status napi_reject_deferred(napi_env env, napi_deferred deferred, napi_value rejection);

napi_status napi_run_script(napi_env env, napi_value script, napi_value* result);

} // extern "C"
