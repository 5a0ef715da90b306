/*
 * Parses a panel's text once and reads members from it by key. The typed readers look a key up,
 * check the member's type and otherwise give a neutral value, so CheckKey is what tells an absent
 * member from a mistyped one. List elements are further JsonObjects over the same document.
 */
#include "plugin/extensions/vesk/VeskJson.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace vesk {

// An element of a list shares the parsed document instead of copying it: a copy recurses once per level of nesting,
// and a panel's answer may be nested deep enough to run the stack out.
struct JsonObject::Value {
    // Keeps alive the tree that json refers into, so an element outlives the object it was read
    // from.
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json& json;
};

JsonObject::JsonObject(std::unique_ptr<Value> value)
    : value_(std::move(value))
{
}
// Defaulted here because Value is incomplete in the header. A moved-from object holds no Value and
// must not be read.
JsonObject::JsonObject(JsonObject&&) noexcept = default;
JsonObject& JsonObject::operator=(JsonObject&&) noexcept = default;
JsonObject::~JsonObject() = default;

std::optional<JsonObject> JsonObject::Parse(std::string_view text)
{
    // Exceptions are off: text that does not parse gives a discarded value, which fails the object
    // test.
    auto document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    if (!document->is_object())
        return std::nullopt;
    const nlohmann::json& root = *document;
    return JsonObject(std::make_unique<Value>(Value{std::move(document), root}));
}

bool JsonObject::CheckKey(const char* key) const
{
    return value_->json.contains(key);
}

std::string JsonObject::GetString(const char* key) const
{
    const auto found = value_->json.find(key);
    return found != value_->json.end() && found->is_string() ? found->get<std::string>() : std::string();
}

double JsonObject::GetNumber(const char* key) const
{
    const auto found = value_->json.find(key);
    return found != value_->json.end() && found->is_number() ? found->get<double>() : 0;
}

bool JsonObject::GetBoolean(const char* key) const
{
    const auto found = value_->json.find(key);
    return found != value_->json.end() && found->is_boolean() && found->get<bool>();
}

int32_t JsonObject::GetListSize(const char* key) const
{
    const auto found = value_->json.find(key);
    if (found == value_->json.end() || !found->is_array())
        return 0;
    return static_cast<int32_t>(std::min<std::size_t>(found->size(), INT32_MAX));
}

std::optional<JsonObject> JsonObject::GetListAt(const char* key, int32_t index) const
{
    // A missing key or a non-array has size 0, so the at() calls below cannot throw.
    if (index < 0 || index >= GetListSize(key))
        return std::nullopt;
    const nlohmann::json& element = value_->json.at(key).at(static_cast<std::size_t>(index));
    if (!element.is_object())
        return std::nullopt;
    return JsonObject(std::make_unique<Value>(Value{value_->document, element}));
}

int32_t ToInt32(double number)
{
    if (std::isnan(number))
        return 0;
    // Clamped before the cast, which is undefined out of range: -3.9 gives -3, 1e12 gives
    // 2147483647.
    return static_cast<int32_t>(std::clamp(std::trunc(number), double(INT32_MIN), double(INT32_MAX)));
}

} // namespace vesk
