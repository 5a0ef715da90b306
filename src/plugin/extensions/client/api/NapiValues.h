#pragma once

#include "platform/zek/napi/NodeApi.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace selk::seal_napi {
class Context;
}

/// The Node-API helpers of host functions: each takes the script's context first, logs a failed Node-API call
/// (LogNapiFailure) and goes on with a neutral result, so that no Node-API failure aborts a host function. The
/// readers that need the context alive take a shared reference to it for the call, and raise `std::bad_weak_ptr`
/// when it has gone.
namespace zekclient {

using selk::seal_napi::Context;

/// After a Node-API call: when it failed with an exception pending, takes the exception and logs it; any other
/// failure is dropped.
void LogNapiFailure(Context& context, napi_status status);

[[nodiscard]] bool NapiIsEmpty(Context& context, napi_value value);
[[nodiscard]] bool NapiIsArray(Context& context, napi_value value);
/// An object, a function or an external.
[[nodiscard]] bool NapiIsObjectLike(Context& context, napi_value value);
/// Null unless the value is object-like.
[[nodiscard]] napi_value NapiToObject(Context& context, napi_value value);
[[nodiscard]] double NapiToNumber(Context& context, napi_value value);
/// Truncated toward zero, as a signed 32-bit number; NaN gives 0.
[[nodiscard]] std::int32_t NapiGetInt32(Context& context, napi_value value);
/// NaN gives 0.
[[nodiscard]] float NapiGetFloat(Context& context, napi_value value);
[[nodiscard]] bool NapiGetBool(Context& context, napi_value value);
[[nodiscard]] std::string NapiGetString(Context& context, napi_value value);
/// The most elements that NapiReadStringArray reads from a script's array.
inline constexpr std::size_t kMostArrayElementsRead = 100'000;

/// The texts of an array's elements; empty for anything that is not an array, even with a "length". An array of
/// more than kMostArrayElementsRead elements is not read: it is logged with the script's name and gives the empty
/// list, as a script may give any length, however sparse its array.
[[nodiscard]] std::vector<std::string> NapiReadStringArray(Context& context, napi_value value);

[[nodiscard]] napi_value NapiCreateObject(Context& context);
[[nodiscard]] napi_value NapiCreateArray(Context& context, std::size_t length);
[[nodiscard]] napi_value NapiCreateString(Context& context, const std::string& text);
[[nodiscard]] napi_value NapiCreateBoolean(Context& context, bool value);
[[nodiscard]] napi_value NapiMakeStringValue(Context& context, const std::string& text);

/// One property, for NapiSetProperties: a text through `makeStringValue`, a boolean, or a value made already.
void NapiSetProperty(Context& context, napi_value object, const std::string& key, napi_value value);
void NapiSetProperty(Context& context, napi_value object, const std::string& key, const std::string& text);
void NapiSetProperty(Context& context, napi_value object, const std::string& key, const char* text);
void NapiSetProperty(Context& context, napi_value object, const std::string& key, bool value);

/// Sets each key and value in argument order, which is the order of the script object's properties; a pair that
/// fails is logged and the next one is still set.
template <typename... Pairs>
void NapiSetProperties(Context& context, napi_value object, Pairs&&... pairs);

/// A new object with text properties in argument order; as far as it was built when a call fails.
template <typename... Pairs>
napi_value NapiMakeObjectWithStrings(Context& context, Pairs&&... pairs)
{
    const napi_value object = NapiCreateObject(context);
    NapiSetProperties(context, object, std::forward<Pairs>(pairs)...);
    return object;
}

template <typename... Pairs>
void NapiSetProperties(Context& context, napi_value object, Pairs&&... pairs)
{
    static_assert(sizeof...(Pairs) % 2 == 0, "keys and values go in pairs");
    if constexpr (sizeof...(Pairs) > 0) {
        [&]<typename Key, typename Value, typename... Rest>(Key&& key, Value&& value, Rest&&... rest) {
            NapiSetProperty(context, object, std::string(key), std::forward<Value>(value));
            NapiSetProperties(context, object, std::forward<Rest>(rest)...);
        }(std::forward<Pairs>(pairs)...);
    }
}

} // namespace zekclient
