#pragma once

#include <string>

/// The environment of the maker's services that the cloud panels speak to, and the values that follow from it. The
/// environment is the identity service's, asked afresh at every call, so that a change of the sign-in environment
/// shows in the next record built. The origins, keys and secrets are the deployment's settings.
namespace cloudservice {

/// Whether the identity service runs in its staging environment.
[[nodiscard]] bool IsStaging();
/// "stage" or "prod", as the panels are told.
[[nodiscard]] std::string EnvironmentName();
/// The review service's API key of the environment.
[[nodiscard]] std::string ReviewApiKey();
/// The cloud storage API's origin and the host web application's origin of the environment.
[[nodiscard]] std::string StorageOrigin();
[[nodiscard]] std::string WebAppOrigin();
/// The origin, "/id/" and the asset's identifier, unescaped.
[[nodiscard]] std::string AssetLink(const std::string& origin, const std::string& assetId);
/// The cloud-document client's secret. It follows the installation's production flag, not the identity service.
[[nodiscard]] std::string DocumentsClientSecret();

} // namespace cloudservice
