/*
 * Picks the cloud services' keys and addresses for the environment in use. Each call asks for the
 * settings and the environment again and keeps nothing, so a change in either shows at the next
 * call.
 */
#include "plugin/clouddocs/api/CloudServiceEnvironment.h"

#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/identity/KYRConnectionManager.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"

namespace cloudservice {
namespace {

// Returns a copy, since the settings it is taken from are local to this call.
CloudServiceSettings::Environment CurrentEnvironment()
{
    const CloudServiceSettings settings = GetCloudServiceSettings();
    return IsStaging() ? settings.staging : settings.production;
}

} // namespace

bool IsStaging()
{
    return KYRConnectionManager::IsStagingEnvironment();
}

std::string EnvironmentName()
{
    return IsStaging() ? cloudkeys::clients::kStagingEnvironmentName : cloudkeys::clients::kProductionEnvironmentName;
}

std::string ReviewApiKey()
{
    return CurrentEnvironment().reviewApiKey;
}

std::string StorageOrigin()
{
    return CurrentEnvironment().storageOrigin;
}

std::string WebAppOrigin()
{
    return CurrentEnvironment().webAppOrigin;
}

std::string AssetLink(const std::string& origin, const std::string& assetId)
{
    // The parts are joined as they stand, without escaping or checks.
    return origin + cloudkeys::clients::kAssetLinkSeparator + assetId;
}

std::string DocumentsClientSecret()
{
    // The choice here follows the installation flag in the settings, not IsStaging(), which
    // decides the other values.
    const CloudServiceSettings settings = GetCloudServiceSettings();
    return settings.productionInstallation ? settings.production.documentsClientSecret
                                           : settings.staging.documentsClientSecret;
}

} // namespace cloudservice
