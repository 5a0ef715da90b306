/*
 * Implements a tagged value: the constructors set the tag and the one field that goes with it, and
 * the accessors read the tag before they touch a field. Each payload has a field of its own, so
 * those of other types keep their defaults. Changing the type in place goes through MakeArray and
 * MakeMap, which assign a whole new value.
 */
#include "platform/fenlab/serialize/JsonValue.h"

#include <utility>

namespace fenlab::serialize {

JsonValue::JsonValue(bool value)
    : m_type(JsonType::kBool)
    , m_bool(value)
{
}

JsonValue::JsonValue(int value)
    : JsonValue(static_cast<std::int64_t>(value))
{
}

JsonValue::JsonValue(std::int64_t value)
    : m_type(JsonType::kInteger)
    , m_integer(value)
{
}

JsonValue::JsonValue(double value)
    : m_type(JsonType::kReal)
    , m_real(value)
{
}

// A null pointer gives an empty string value, not a null one, since std::string must not be built
// from a null pointer.
JsonValue::JsonValue(const char* value)
    : JsonValue(std::string(value ? value : ""))
{
}

JsonValue::JsonValue(std::string value)
    : m_type(JsonType::kString)
    , m_string(std::move(value))
{
}

JsonValue::JsonValue(Array value)
    : m_type(JsonType::kArray)
    , m_array(std::move(value))
{
}

JsonValue::JsonValue(Map value)
    : m_type(JsonType::kMap)
    , m_map(std::move(value))
{
}

std::int64_t JsonValue::GetInteger() const
{
    if (m_type == JsonType::kInteger)
        return m_integer;
    // The bounds lie just inside the 64-bit range (about 9.22e18), because casting a real beyond
    // it is undefined. NaN fails both comparisons and ends as 0; 2.9 gives 2 and -2.9 gives -2.
    if (m_type == JsonType::kReal && m_real >= -9.2e18 && m_real <= 9.2e18)
        return static_cast<std::int64_t>(m_real);
    return 0;
}

double JsonValue::GetReal() const
{
    if (m_type == JsonType::kReal)
        return m_real;
    if (m_type == JsonType::kInteger)
        return static_cast<double>(m_integer);
    return 0;
}

const std::string& JsonValue::GetString() const
{
    static const std::string empty;
    return m_type == JsonType::kString ? m_string : empty;
}

const JsonValue::Array& JsonValue::GetArray() const
{
    static const Array empty;
    return m_type == JsonType::kArray ? m_array : empty;
}

const JsonValue::Map& JsonValue::GetMap() const
{
    static const Map empty;
    return m_type == JsonType::kMap ? m_map : empty;
}

JsonValue::Array& JsonValue::MakeArray()
{
    // An array that is already there keeps its elements; otherwise the assignment also drops the
    // old text or map.
    if (m_type != JsonType::kArray)
        *this = JsonValue(Array{});
    return m_array;
}

JsonValue::Map& JsonValue::MakeMap()
{
    if (m_type != JsonType::kMap)
        *this = JsonValue(Map{});
    return m_map;
}

JsonValue& JsonValue::operator[](const std::string& key)
{
    return MakeMap()[key];
}

bool operator==(const JsonValue& a, const JsonValue& b)
{
    // Types must match first, so integer 1 and real 1.0 are unequal.
    if (a.m_type != b.m_type)
        return false;
    switch (a.m_type) {
    case JsonType::kNull:
        return true;
    case JsonType::kBool:
        return a.m_bool == b.m_bool;
    case JsonType::kInteger:
        return a.m_integer == b.m_integer;
    case JsonType::kReal:
        return a.m_real == b.m_real;
    case JsonType::kString:
        return a.m_string == b.m_string;
    case JsonType::kArray:
        return a.m_array == b.m_array;
    case JsonType::kMap:
        return a.m_map == b.m_map;
    }
    return false;
}

} // namespace fenlab::serialize
