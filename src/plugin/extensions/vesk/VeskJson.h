#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vesk {

/// A JSON object that the asset panel sent, read key by key. A member of another type reads as empty, 0 or false.
class JsonObject {
public:
    /// None for a text that is not JSON or not an object.
    [[nodiscard]] static std::optional<JsonObject> Parse(std::string_view text);

    JsonObject(JsonObject&&) noexcept;
    JsonObject& operator=(JsonObject&&) noexcept;
    ~JsonObject();

    [[nodiscard]] bool CheckKey(const char* key) const;
    [[nodiscard]] std::string GetString(const char* key) const;
    [[nodiscard]] double GetNumber(const char* key) const;
    [[nodiscard]] bool GetBoolean(const char* key) const;
    /// 0 unless the member is an array.
    [[nodiscard]] int32_t GetListSize(const char* key) const;
    /// None unless the array's element there is an object.
    [[nodiscard]] std::optional<JsonObject> GetListAt(const char* key, int32_t index) const;

private:
    struct Value;
    explicit JsonObject(std::unique_ptr<Value> value);
    std::unique_ptr<Value> value_;
};

/// A JSON number as a 32-bit integer: its whole part, held within the range; 0 for what is not a number.
[[nodiscard]] int32_t ToInt32(double number);

} // namespace vesk
