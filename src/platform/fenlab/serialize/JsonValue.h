#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace fenlab::serialize {

enum class JsonType { kNull, kBool, kInteger, kReal, kString, kArray, kMap };

/// A JSON value. Objects are maps ordered by key, so that they encode with their members in ascending byte order of
/// their keys. Numbers without a fraction or exponent that fit 64 bits are integers; other numbers are reals.
class JsonValue {
public:
    using Array = std::vector<JsonValue>;
    using Map = std::map<std::string, JsonValue>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) { }
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(std::int64_t value);
    JsonValue(double value);
    JsonValue(const char* value);
    JsonValue(std::string value);
    JsonValue(Array value);
    JsonValue(Map value);

    [[nodiscard]] JsonType GetType() const { return m_type; }
    [[nodiscard]] bool IsNull() const { return m_type == JsonType::kNull; }
    [[nodiscard]] bool IsNumber() const { return m_type == JsonType::kInteger || m_type == JsonType::kReal; }

    // Each accessor answers a default (false, 0, an empty text or container) when the value has another type.
    [[nodiscard]] bool GetBool() const { return m_type == JsonType::kBool && m_bool; }
    [[nodiscard]] std::int64_t GetInteger() const;
    [[nodiscard]] double GetReal() const;
    [[nodiscard]] const std::string& GetString() const;
    [[nodiscard]] const Array& GetArray() const;
    [[nodiscard]] const Map& GetMap() const;

    // Turn the value into a container of that type (emptied when it had another type) and give access to it.
    Array& MakeArray();
    Map& MakeMap();
    /// The member `key` of an object, added as null when missing; a value of another type becomes an empty object.
    JsonValue& operator[](const std::string& key);

    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    JsonType m_type = JsonType::kNull;
    bool m_bool = false;
    std::int64_t m_integer = 0;
    double m_real = 0;
    std::string m_string;
    Array m_array;
    Map m_map;
};

} // namespace fenlab::serialize
