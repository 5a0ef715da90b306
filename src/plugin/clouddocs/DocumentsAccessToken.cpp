/*
 * Asks the identity service for the documents client's access token and extracts it from the JSON
 * reply, with a configured placeholder to fall back on.
 */
#include "plugin/clouddocs/api/DocumentsAccessToken.h"

#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/identity/KYRConnectionManager.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/CloudServiceEnvironment.h"

#include <sstream>

namespace cloudclient {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

// With placeholder "p", {"access_token":"abc"} gives "abc", while {} or [] gives "p" and
// {"access_token":5} gives an empty string.
std::string TokenOfReply(const std::string& reply, const std::string& placeholder)
{
    JsonValue root;
    std::istringstream stream(reply);
    std::string error;
    bool decoded = false;
    // An exception from the decoder counts as a failed decode, so a malformed reply ends in the
    // placeholder too.
    try {
        decoded = fenlab::serialize::JsonDecode(root, stream, error, 500, 0, false);
    } catch (...) {
        decoded = false;
    }
    if (!decoded || root.GetType() != JsonType::kMap)
        return placeholder;
    const auto& members = root.GetMap();
    const auto token = members.find("access_token");
    if (token == members.end())
        return placeholder;
    // A member that is present but not a string gives an empty token, so callers must expect that
    // as well as the placeholder.
    return token->second.GetType() == JsonType::kString ? token->second.GetString() : std::string();
}

std::string RequestDocumentsAccessToken()
{
    const CloudServiceSettings settings = GetCloudServiceSettings();
    const std::string reply = KYRConnectionManager::GetKyrAccessTokenForService(
        settings.documentsClientId, cloudservice::DocumentsClientSecret(), settings.documentsTokenScope);
    return TokenOfReply(reply, settings.documentsPlaceholderToken);
}

} // namespace cloudclient
