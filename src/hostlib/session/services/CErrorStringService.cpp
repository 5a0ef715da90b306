/*
 * Turns error codes into translated texts by asking each registered service in turn until one has
 * a text for the code.
 */
#include "hostlib/session/services/CErrorStringService.h"

#include "hostlib/session/services/IServiceRegistry.h"

// Plug-in 5 and table 7 give "Error.5.7.", and code 12 then completes the key "Error.5.7.12".
CErrorStringService::CErrorStringService(IZqUnknown* boss, PluginID plugIn, ResourceID table)
    : CZqUnknown(boss)
    , keyPrefix_("Error." + std::to_string(ToNumber(plugIn)) + '.' + std::to_string(ToNumber(table)) + '.')
{
}

std::optional<ZqString> CErrorStringService::GetUserErrorString(ErrorCode error) const
{
    ZqString text = ZqString::Key(keyPrefix_ + std::to_string(error));
    // A key without a translation gives no value, so the lookup moves on to the next service.
    return text.Translate() ? std::optional(text) : std::nullopt;
}

ZqString LookUpErrorString(ErrorCode error)
{
    for (const auto& service : QueryServices<IErrorStringService>(kErrorStringService)) {
        if (auto text = service->GetUserErrorString(error))
            return *text;
    }
    return {};
}
