#include "platform/lumo/core/CustomSettings.h"

namespace lumocore::config {

CustomSettings* CustomSettings::Get()
{
    // Never destroyed: modules that are unloaded before the program ends may have made its keys and values, whose
    // destruction would then run code that is gone.
    static CustomSettings* const settings = new CustomSettings;
    return settings;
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
