#include "plugin/extensions/client/api/NapiValues.h"

#include "platform/zek/seal/Context.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zekclient {
namespace {

/// Runs a Node-API call and logs it when it failed; true when it worked.
bool Call(Context& context, napi_status status)
{
    LogNapiFailure(context, status);
    return status == napi_ok;
}

napi_value MakeKey(Context& context, const std::string& key)
{
    napi_value made = nullptr;
    if (!Call(context, napi_create_string_utf8(context.env, key.data(), key.size(), &made)))
        return nullptr;
    return made;
}

} // namespace

void LogNapiFailure(Context& context, napi_status status)
{
    if (status == napi_ok)
        return;
    const napi_extended_error_info* info = nullptr;
    napi_get_last_error_info(context.env, &info);
    const bool pending = status == napi_pending_exception || (info && info->error_code == napi_pending_exception);
    if (!pending)
        return;
    napi_value exception = nullptr;
    if (napi_get_and_clear_last_exception(context.env, &exception) == napi_ok)
        context.logException(exception, nullptr, false, nullptr);
}

bool NapiIsEmpty(Context& context, napi_value value)
{
    if (!value)
        return true;
    bool empty = false;
    return Call(context, napi_is_empty(context.env, value, &empty)) && empty;
}

bool NapiIsArray(Context& context, napi_value value)
{
    if (NapiIsEmpty(context, value))
        return false;
    bool array = false;
    return Call(context, napi_is_array(context.env, value, &array)) && array;
}

bool NapiIsObjectLike(Context& context, napi_value value)
{
    if (NapiIsEmpty(context, value))
        return false;
    napi_valuetype type = napi_undefined;
    if (!Call(context, napi_typeof(context.env, value, &type)))
        return false;
    return type == napi_object || type == napi_function || type == napi_external;
}

napi_value NapiToObject(Context& context, napi_value value)
{
    if (!NapiIsObjectLike(context, value))
        return nullptr;
    napi_value object = nullptr;
    return Call(context, napi_coerce_to_object(context.env, value, &object)) ? object : nullptr;
}

double NapiToNumber(Context& context, napi_value value)
{
    if (NapiIsEmpty(context, value))
        return 0.0;
    napi_value number = nullptr;
    if (!Call(context, napi_coerce_to_number(context.env, value, &number)))
        return 0.0;
    double result = 0.0;
    return Call(context, napi_get_value_double(context.env, number, &result)) ? result : 0.0;
}

std::int32_t NapiGetInt32(Context& context, napi_value value)
{
    const auto held = context.shared_from_this();
    const double number = std::trunc(NapiToNumber(context, value));
    if (std::isnan(number))
        return 0;
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(number, kLowest, kHighest));
}

float NapiGetFloat(Context& context, napi_value value)
{
    const auto held = context.shared_from_this();
    const double number = NapiToNumber(context, value);
    return std::isnan(number) ? 0.0f : static_cast<float>(number);
}

bool NapiGetBool(Context& context, napi_value value)
{
    const auto held = context.shared_from_this();
    if (NapiIsEmpty(context, value))
        return false;
    napi_value boolean = nullptr;
    if (!Call(context, napi_coerce_to_bool(context.env, value, &boolean)))
        return false;
    bool result = false;
    return Call(context, napi_get_value_bool(context.env, boolean, &result)) && result;
}

std::string NapiGetString(Context& context, napi_value value)
{
    const auto held = context.shared_from_this();
    return context.valueToString(value);
}

std::vector<std::string> NapiReadStringArray(Context& context, napi_value value)
{
    if (!NapiIsArray(context, value))
        return {};
    const napi_value array = NapiToObject(context, value);
    napi_value length = nullptr;
    Call(context, napi_get_property(context.env, array, MakeKey(context, "length"), &length));
    const double count = NapiToNumber(context, length);
    // An array's length is at most 2^32 - 1, whatever its script says it holds.
    const double limit = std::numeric_limits<std::uint32_t>::max();
    const auto size =
        std::isnan(count) || count < 0 ? std::uint64_t{0} : static_cast<std::uint64_t>(std::min(count, limit));
    if (size > kMostArrayElementsRead) {
        context.log("an array of " + std::to_string(size) + " elements was handed to a host function, which reads "
                    + "at most " + std::to_string(kMostArrayElementsRead) + "; it was read as an empty list");
        return {};
    }
    std::vector<std::string> texts;
    texts.reserve(size);
    for (std::uint64_t index = 0; index < size; ++index) {
        napi_value element = nullptr;
        Call(context, napi_get_element(context.env, array, static_cast<std::uint32_t>(index), &element));
        texts.push_back(context.valueToString(element));
    }
    return texts;
}

napi_value NapiCreateObject(Context& context)
{
    napi_value object = nullptr;
    return Call(context, napi_create_object(context.env, &object)) ? object : nullptr;
}

napi_value NapiCreateArray(Context& context, std::size_t length)
{
    napi_value array = nullptr;
    return Call(context, napi_create_array_with_length(context.env, length, &array)) ? array : nullptr;
}

napi_value NapiCreateString(Context& context, const std::string& text)
{
    napi_value string = nullptr;
    return Call(context, napi_create_string_utf8(context.env, text.data(), text.size(), &string)) ? string : nullptr;
}

napi_value NapiCreateBoolean(Context& context, bool value)
{
    napi_value boolean = nullptr;
    return Call(context, napi_create_boolean(context.env, value, &boolean)) ? boolean : nullptr;
}

napi_value NapiMakeStringValue(Context& context, const std::string& text)
{
    const auto held = context.shared_from_this();
    return held->makeStringValue(text);
}

void NapiSetProperty(Context& context, napi_value object, const std::string& key, napi_value value)
{
    Call(context, napi_set_property(context.env, object, MakeKey(context, key), value));
}

void NapiSetProperty(Context& context, napi_value object, const std::string& key, const std::string& text)
{
    NapiSetProperty(context, object, key, context.makeStringValue(text));
}

void NapiSetProperty(Context& context, napi_value object, const std::string& key, const char* text)
{
    NapiSetProperty(context, object, key, std::string(text ? text : ""));
}

void NapiSetProperty(Context& context, napi_value object, const std::string& key, bool value)
{
    NapiSetProperty(context, object, key, NapiCreateBoolean(context, value));
}

} // namespace zekclient
