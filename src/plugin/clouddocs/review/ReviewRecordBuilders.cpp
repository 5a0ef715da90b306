// The review panel's records, built on the main thread from what the host knows at the moment of asking.

#include "hostlib/base/ZqString.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentAssetIdentity.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/CloudServiceEnvironment.h"
#include "plugin/clouddocs/api/ReviewRecords.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"

#include <cmath>

namespace review {
namespace {

namespace keys = cloudkeys::review;

/// The service type under which the review panel asks for the user's identity token.
constexpr int32_t kReviewServiceType = 11;

/// The front document's boss, not referenced; null when none is open.
const IZqUnknown* FrontDocument()
{
    const Utils<FrontDocumentUtils> front;
    return front ? front->GetFrontDocument() : nullptr;
}

bool IsCloudAsset(const IZqUnknown* document)
{
    const InterfacePtr<IDocumentAssetIdentity> identity(document);
    return identity && identity->IsCloudAsset();
}

std::string ReviewDocumentId(const IZqUnknown* document)
{
    const Utils<IShareSheetUtils> review;
    const InterfacePtr<IDocument> doc(document);
    return review && doc ? review->GetReviewDocumentId(doc.get()).GetUTF8String() : std::string();
}

/// The identifier of the spread that the front view shows, as the document's spread list gives it; "0" when there
/// is no view or no list to ask.
std::string ShownSpreadId(const IDocumentSpreads* spreads)
{
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* view = front ? front->GetFrontView() : nullptr;
    if (!view || !spreads)
        return "0";
    const int32_t index = spreads->GetSpreadIndex(front->GetCurrentSpread(view));
    return std::to_string(static_cast<std::uint32_t>(spreads->GetNthSpreadUID(index)));
}

bool HomeScreenShown()
{
    const Utils<IHomeScreenUtils> home;
    return home && home->IsHomeScreenShown();
}

int32_t OpenDocumentCount()
{
    const auto documents = FromApplication<IOpenDocumentList>();
    return documents ? documents->GetDocCount() : 0;
}

bool Near(double value, double target)
{
    return std::fabs(value - target) < 1e-8;
}

} // namespace

Configuration BuildConfiguration()
{
    Configuration configuration{};
    configuration.appId = keys::kApplicationCode;
    configuration.appKey = cloudservice::ReviewApiKey();
    configuration.peopleGraphAPIKey = configuration.appKey;
    configuration.environment = cloudservice::EnvironmentName();
    configuration.device = keys::kDeviceDesktop;
    configuration.locale = GetAppLocale();
    // The home screen hides whatever documents are open behind it.
    const bool documentOpen = !HomeScreenShown() && OpenDocumentCount() > 0;
    configuration.documentState = documentOpen ? keys::kDocumentOpen : keys::kNoDocument;
    configuration.isDocumentActive = documentOpen;
    configuration.cloudDocSupported = false;
    return configuration;
}

AssetMetadata BuildAssetMetadata()
{
    AssetMetadata asset{};
    const IZqUnknown* document = FrontDocument();
    if (!document)
        return asset;
    const InterfacePtr<IDocumentSpreads> spreads(document);
    if (IsCloudAsset(document)) {
        asset.documentId = ReviewDocumentId(document);
        asset.nodeId = ShownSpreadId(spreads.get());
        asset.reviewType = keys::kReviewTypeArtifact;
        asset.mimeType = keys::kDocumentMimeType;
    }
    const int32_t count = spreads ? spreads->GetSpreadCount() : 0;
    const std::string spread = ZqString("FS Spread").Translated().GetUTF8String();
    for (int32_t index = 0; index < count; ++index)
        asset.validNodes.push_back({std::to_string(index), spread + "#" + std::to_string(index + 1), {}});
    if (const InterfacePtr<IDocument> doc(document); doc)
        asset.name = doc->GetName().GetUTF8String();
    return asset;
}

ArtifactMetadata BuildArtifactMetadata()
{
    try {
        ArtifactMetadata artifact(BuildAssetMetadata());
        const IZqUnknown* document = FrontDocument();
        if (!document)
            return artifact;
        if (IsCloudAsset(document))
            artifact.sourceId = ReviewDocumentId(document);
        if (const InterfacePtr<IDocumentAssetIdentity> identity(document); identity) {
            if (std::string assetId = identity->GetAssetIdentifier(); !assetId.empty()) {
                artifact.id = std::move(assetId);
                artifact.name = identity->GetAssetName();
                artifact.mimeType = keys::kArtifactMimeType;
            }
        }
        return artifact;
    } catch (...) {
        // The panel waits for an answer: it gets the empty record rather than none.
        return ArtifactMetadata{};
    }
}

KYRData BuildKYRData()
{
    KYRData data{};
    const ServicesConnectionManager* connections = ServicesConnectionManager::GetInstance();
    if (!IsSignedUser() || !connections || !connections->ValidateKYRConnection(kReviewServiceType, false, nullptr))
        return data;
    std::string token;
    connections->GetKYRToken(kReviewServiceType, token);
    std::string guid;
    if (GetUserGuid(guid, true) != 0)
        return data;
    data.token = "Bearer " + token;
    data.id = std::move(guid);
    return data;
}

std::string ThemeNameOfBrightness(double brightness)
{
    static constexpr std::pair<double, const char*> kThemes[] = {
        {0.51, "light"}, {0.0, "darkest"}, {1.0, "lightest"}, {0.5, "dark"}};
    for (const auto& [level, name] : kThemes)
        if (Near(brightness, level))
            return name;
    return {};
}

std::string BuildThemeName()
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    return ThemeNameOfBrightness(preferences ? preferences->GetUIBrightness() : 0.0);
}

} // namespace review
