#include "platform/lumo/core/CustomSettings.h"

namespace lumocore::config {

CustomSettings* CustomSettings::Get()
{
    static CustomSettings settings;
    return &settings;
}

CustomSettings::Value& CustomSettings::FindOrAddCustomSetting(const utility::ImmutableString& key)
{
    return settings_.try_emplace(key).first->second;
}

bool CustomSettings::GetBool(std::string_view key, bool fallback) const
{
    const auto entry = settings_.find(key);
    return entry != settings_.end() && std::holds_alternative<bool>(entry->second) ? std::get<bool>(entry->second)
                                                                                   : fallback;
}

} // namespace lumocore::config
