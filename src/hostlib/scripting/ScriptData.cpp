#include "hostlib/scripting/ScriptData.h"

std::optional<ScriptID> ScriptData::GetEnumeration() const
{
    if (const auto* value = std::get_if<ScriptID>(&value_))
        return *value;
    return std::nullopt;
}

std::optional<double> ScriptData::GetNumber() const
{
    if (const auto* value = std::get_if<double>(&value_))
        return *value;
    return std::nullopt;
}

ZqString ScriptData::GetZqString() const
{
    if (const auto* value = std::get_if<ZqString>(&value_))
        return *value;
    return {};
}
