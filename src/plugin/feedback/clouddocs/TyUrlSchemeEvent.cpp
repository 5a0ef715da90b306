#include "plugin/feedback/clouddocs/TyUrlSchemeEvent.h"

#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/clouddocs/AppUrl.h"

#include <optional>

namespace {

using app_url::DecodeURI;
using app_url::ParameterMap;

constexpr std::string_view kScheme = "vlmid";
constexpr std::string_view kHost = "app";
constexpr std::string_view kOpenCloudDoc = "openCloudDoc";

/// The decoded value of `key`, when the query holds it.
std::optional<std::string> Decoded(const ParameterMap& parameters, std::string_view key)
{
    const auto found = parameters.find(key);
    if (found == parameters.end())
        return std::nullopt;
    return DecodeURI(found->second);
}

/// The text after the last "/" of a path: all of it without one, nothing when it ends with one.
std::string LastSegment(std::string_view path)
{
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

/// A page of the cloud's web site names an unknown folder so.
bool IsUndefinedPath(std::string_view path)
{
    return path == "undefined" || path == "/undefined";
}

/// Asset id and folder from a cloud URL, as ".../id/ASSET?path=FOLDER".
void ReadCloudURL(std::string_view cloudURL, CloudDocumentOpenRequest& request)
{
    const app_url::UrlParts parts = app_url::DecomposeUrl(cloudURL);
    request.assetId = LastSegment(parts.path);
    ParameterMap own;
    app_url::ParseUrlQuery(parts.query, own);
    if (auto path = Decoded(own, "path"); path && !IsUndefinedPath(*path))
        request.path = std::move(*path);
}

/// The request of an "openCloudDoc" URL, or nothing (and a report) when the URL lacks what it needs.
std::optional<CloudDocumentOpenRequest> OpenRequestOf(const ParameterMap& parameters)
{
    CloudDocumentOpenRequest request;
    // Read, as a page that sends it may expect, but it changes nothing.
    (void)Decoded(parameters, "confirmAccess");
    const auto cloudURL = Decoded(parameters, "cloudURL");
    if (cloudURL) {
        ReadCloudURL(*cloudURL, request);
    } else if (auto localId = Decoded(parameters, "localId")) {
        request.localId = std::move(*localId);
    } else {
        ASSERT_FAIL("openCloudDoc action requires a cloudURL or assetId or localId parameter!");
        return std::nullopt;
    }
    if (auto displayName = Decoded(parameters, "displayName")) {
        request.displayName = std::move(*displayName);
    } else if (!cloudURL) {
        ASSERT_FAIL("openCloudDoc action requires a displayName accompanied with assetId/localId parameter!");
        return std::nullopt;
    }
    return request;
}

void Open(const CloudDocumentOpenRequest& request)
{
    const auto opener = FromSession<ICloudDocumentSession>();
    const auto connection = FromSession<CloudAssetManagerHolder>();
    if (opener && connection && connection->GetCurrentState().IsUsable())
        opener->OpenCloudDocument(request);
}

/// The document named has come by a link, so no picker need wait for it any longer; a program that is on its way out
/// is left as it is.
void EndPickerWorkflow()
{
    const auto application = FromApplication<IHostApplication>();
    if (!application)
        return;
    const ApplicationState state = application->GetState();
    if (state != ApplicationState::kStarting && state != ApplicationState::kRunning)
        return;
    if (const Utils<ExtensionPanelUtils> panels; panels)
        panels->SetCloudWorkflowActive(false);
}

} // namespace

void TyUrlSchemeEvent::Run()
{
    const app_url::UrlParts parts = app_url::DecomposeUrl(url_);
    if (parts.scheme != kScheme) {
        ASSERT_FAIL("Invalid URL scheme passed into app");
        return;
    }
    if (parts.host != kHost) {
        ASSERT_FAIL("Invalid host passed into app");
        return;
    }
    ParameterMap parameters;
    app_url::ParseUrlQuery(parts.query, parameters);
    const auto action = parameters.find(std::string_view("action"));
    if (action == parameters.end()) {
        ASSERT_FAIL("URL scheme requires an action query!");
        return;
    }
    if (action->second != kOpenCloudDoc)
        return;
    const auto request = OpenRequestOf(parameters);
    if (!request)
        return;
    Open(*request);
    EndPickerWorkflow();
}

void HandleCustomURL(std::string_view url)
{
    const Utils<FeatureGateUtils> features;
    if (!features || !features->IsCloudDocumentsAvailable())
        return;
    TyUrlSchemeEvent event(url);
    event.Run();
}
