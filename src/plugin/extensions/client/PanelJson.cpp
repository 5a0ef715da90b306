#include "plugin/extensions/client/PanelJson.h"

#include "platform/fenlab/serialize/Json.h"

#include <sstream>

namespace zekclient {

using fenlab::serialize::JsonType;

bool DecodePanelJson(const std::string& text, fenlab::serialize::JsonValue& value)
{
    std::istringstream stream(text);
    std::string error;
    return fenlab::serialize::JsonDecode(value, stream, error, 500, 0, false);
}

bool DecodePanelObject(const std::string& text, fenlab::serialize::JsonValue& value)
{
    return DecodePanelJson(text, value) && value.GetType() == JsonType::kMap;
}

std::string TextMember(const fenlab::serialize::JsonValue& object, const char* key, std::string fallback)
{
    if (object.GetType() != JsonType::kMap)
        return fallback;
    const auto& members = object.GetMap();
    const auto found = members.find(key);
    if (found == members.end() || found->second.GetType() != JsonType::kString)
        return fallback;
    return found->second.GetString();
}

} // namespace zekclient
