#include "plugin/clouddocs/sharing/ShareSheetBuilders.h"

#include "hostlib/base/Sha256.h"
#include "hostlib/clouddocs/CloudAssetManagerHolder.h"
#include "hostlib/clouddocs/CloudServiceSettings.h"
#include "hostlib/clouddocs/IShareSheetUtils.h"
#include "hostlib/clouddocs/REVODivuvaz.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentAssetIdentity.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/identity/KYRConnectionManager.h"
#include "hostlib/identity/ServicesConnectionManager.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/system/System.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/api/CloudServiceEnvironment.h"
#include "plugin/clouddocs/api/ReviewRecords.h"
#include "plugin/clouddocs/sharing/ShareSheetQueries.h"

#include <atomic>
#include <cstdio>
#include <future>
#include <mutex>

namespace ShareSheetHostBindings {
namespace {

namespace keys = cloudkeys::sharing;
using TeamMap = std::map<std::string, std::string>;

/// The version of the share sheet's protocol that this host speaks.
constexpr char kShareSheetAppVersion[] = "21.4";
constexpr char kPlatformName[] = "win";
constexpr char kDeviceName[] = "Desktop";
/// The size of the version record that the operating system is asked to fill.
constexpr DWORD kVersionInfoSize = 276;

/// The front document, when there is one that can be worked on.
const IZqUnknown* UsableFrontDocument()
{
    const Utils<FrontDocumentUtils> front;
    const IZqUnknown* document = front ? front->GetFrontDocument() : nullptr;
    return document && front->IsDocumentUsable(document) ? document : nullptr;
}

InterfacePtr<IDocument> AsDocument(const IZqUnknown* document)
{
    return InterfacePtr<IDocument>(const_cast<IZqUnknown*>(document));
}

bool IsCloudDocument(const IZqUnknown* document)
{
    const Utils<IShareSheetUtils> share;
    return share && share->IsCloudDocument(AsDocument(document).get());
}

std::string ReviewDocumentID(const IZqUnknown* document)
{
    const Utils<IShareSheetUtils> share;
    return share ? share->GetReviewDocumentId(AsDocument(document).get()).GetUTF8String() : std::string();
}

std::string MediaTypeOf(const IZqUnknown* document)
{
    ZqString mediaType;
    if (const Utils<ExtensionPanelUtils> panels; panels)
        panels->GetMediaType(document, mediaType);
    return mediaType.GetUTF8String();
}

std::string CloudKeyOf(const IZqUnknown* document)
{
    const auto cloud = FromSession<CloudAssetManagerHolder>();
    return cloud ? cloud->GetCloudKey(document) : std::string();
}

std::shared_ptr<lumoclouddoc::REVODivuvaz> AssetManager()
{
    const auto cloud = FromSession<CloudAssetManagerHolder>();
    return cloud ? cloud->GetAssetManager() : nullptr;
}

/// Up to, not including, the last "."; all of it without one.
std::string WithoutExtension(const std::string& fileName)
{
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

Sharing::EmailNotification NotificationTypes(const std::string& mode)
{
    const std::string& invitation =
        mode == keys::kShareModeInviteToEditCopy ? keys::kCopyInviteNotification : keys::kDocumentInviteNotification;
    // The acceptance types cross on purpose: the editor's under viewer, the viewer's under editor.
    return {.sharingViewer = invitation,
            .sharingEditor = invitation,
            .acceptanceViewer = keys::kEditorInviteNotification,
            .acceptanceEditor = keys::kViewerInviteNotification,
            .accessRequestCreate = keys::kAccessRequestCreateNotification,
            .accessRequestGrant = keys::kAccessRequestGrantNotification,
            .accessRequestReject = keys::kAccessRequestRejectNotification};
}

/// What the asset's fetch and the team's fetch share with the builder. Held by shared ownership, so that an answer
/// that comes after the builder gave up touches nothing that has gone.
struct TeamFetch {
    std::promise<TeamMap> team;
    std::atomic<bool> answered{false};
    std::atomic<bool> shareForReviewDisabled{false};

    void Answer(TeamMap map)
    {
        if (!answered.exchange(true))
            team.set_value(std::move(map));
    }
};

/// The team that owns the asset, when the mode is "share", and whether the asset offers share for review.
void FetchTeamAndReviewPermission(const std::shared_ptr<lumoclouddoc::REVODivuvaz>& assets, const std::string& key,
                                  const std::string& mode, Sharing::AssetData& record)
{
    auto fetch = std::make_shared<TeamFetch>();
    auto future = fetch->team.get_future();
    const bool sharing = mode == keys::kShareModeShare;
    const std::weak_ptr<lumoclouddoc::REVODivuvaz> weakAssets = assets;
    assets->FetchAsset(key, [fetch, sharing, weakAssets](std::shared_ptr<const lumoclouddoc::CloudAsset> asset) {
        if (!asset)
            return;
        if (!asset->offersShareForReview)
            fetch->shareForReviewDisabled = true;
        if (!sharing)
            return fetch->Answer({});
        const auto assets = weakAssets.lock();
        if (!assets)
            return;
        assets->FetchTeam(*asset, [fetch](std::shared_ptr<const lumoclouddoc::CloudTeamResult> result) {
            const auto team = result ? std::atomic_load(&result->team) : nullptr;
            fetch->Answer({{keys::kAssetId, team ? team->assetId : std::string()},
                           {keys::kName, team ? team->name : std::string()}});
        });
    });
    if (future.wait_for(kTeamWait) != std::future_status::ready) {
        ASSERT_FAIL("ShareSheetHostBindings::getAssetMetaData() - Timeout");
    } else if (TeamMap team = future.get(); !team.empty()) {
        record.team = std::move(team);
    }
    record.isShareForReviewDisabled = fetch->shareForReviewDisabled;
}

void FillCloudAsset(const IZqUnknown* document, const std::string& mode, Sharing::AssetData& record)
{
    const std::string key = CloudKeyOf(document);
    if (key.empty()) {
        record.resourceId.clear();
        record.isSaving = false;
        return;
    }
    const auto assets = AssetManager();
    if (!assets)
        return;
    const std::string storageOrigin = cloudservice::StorageOrigin();
    const std::string webAppOrigin = cloudservice::WebAppOrigin();
    record.id = assets->LookUp(key, false);
    record.isSaving = record.id.empty();
    if (record.isSaving)
        return;
    record.name = WithoutExtension(assets->LookUp(key, true));
    record.assetId = record.id;
    record.resourceId = cloudservice::AssetLink(storageOrigin, record.assetId);
    record.mimeType = MediaTypeOf(document);
    if (record.mimeType.empty())
        ASSERT_FAIL("ShareSheetHostBindings::getAssetMetaData() - Asset media type is empty");

    if (mode == keys::kShareModeInviteToEditCopy && record.mimeType == keys::kLiveCloudDocumentMimeType) {
        record.roles = {{{keys::kLabel, "EDIT_COPY"}, {keys::kRole, "EDIT"}}};
        record.targetUrl = cloudservice::AssetLink(webAppOrigin, record.assetId);
    } else if (mode == keys::kShareModeShare) {
        record.roles = {{{keys::kLabel, "EDIT_SHARE"}, {keys::kRole, "EDIT_SHARE"}}};
    }
    if (mode == keys::kShareModeShare)
        record.canComment = false;
    FetchTeamAndReviewPermission(assets, key, mode, record);
}

std::string OperatingSystemVersion()
{
    OSVERSIONINFOW info;
    info.dwOSVersionInfoSize = kVersionInfoSize;
    if (!GetVersionExW(&info))
        return {};
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d", static_cast<int>(info.dwMajorVersion),
                  static_cast<int>(info.dwMinorVersion));
    return text;
}

/// Whether the signed-in user owns the document's asset: the owner's digest is that of the user's GUID or of the
/// id under which the user is authenticated.
bool UserOwnsAsset(const std::string& ownerDigest)
{
    std::string guid;
    std::string authId;
    if (GetUserGuid(guid, false) != 0 || GetUserAuthId(authId) != 0)
        return false;
    return sha256(guid) == ownerDigest || sha256(authId) == ownerDigest;
}

} // namespace

Sharing::AssetData getAssetMetaData()
{
    Sharing::AssetData record;
    const IZqUnknown* document = UsableFrontDocument();
    if (!document)
        return record;
    const std::string mode = getOpenedDialog();
    if (!IsCloudDocument(document) && mode != keys::kShareModeShare) {
        record.documentId = ReviewDocumentID(document);
        if (const auto doc = AsDocument(document))
            record.name = doc->GetName().GetUTF8String();
    } else {
        FillCloudAsset(document, mode, record);
    }
    record.emailNotification = NotificationTypes(mode);
    return record;
}

Sharing::ArtifactMetadata getArtifactMetaData()
{
    Sharing::ArtifactMetadata record;
    const IZqUnknown* document = UsableFrontDocument();
    if (!document) {
        record.status = "failure";
        return record;
    }
    const std::string reviewDocument = ReviewDocumentID(document);
    if (!IsCloudDocument(document)) {
        record.sourceId = reviewDocument;
    } else if (const auto assets = AssetManager()) {
        record.sourceId = assets->LookUp(CloudKeyOf(document), false);
    }
    record.status = "success";
    if (const InterfacePtr<IDocumentAssetIdentity> identity(const_cast<IZqUnknown*>(document)); identity) {
        record.asset.assetId = identity->GetAssetIdentifier();
        record.modifiedDate = identity->GetModificationDate();
        record.asset.name = identity->GetAssetName();
        record.reviewType = "artifact";
    }
    return record;
}

Sharing::Configuration getConfiguration()
{
    // Two builds never interleave.
    static std::mutex building;
    const std::lock_guard lock(building);

    Sharing::Configuration record;
    const std::string clientId = GetCloudServiceSettings().reviewCommentingClientId;
    record.env = cloudservice::EnvironmentName();
    record.appCode = cloudkeys::review::kApplicationCode;
    record.apiKey = clientId;
    record.isPreloaded = record.hasReviewAccess = record.isDocumentActive = record.enableAnalytics =
        record.isDocumentSupported = true;
    record.platform = kPlatformName;
    record.osVersion = OperatingSystemVersion();
    record.appVersion = kShareSheetAppVersion;
    record.locale = GetAppLocale();
    record.device = kDeviceName;
    record.badgeS4R = "none";
    record.foliosetClientId = record.idpClientId = record.invitationServiceApiKey = record.peopleGraphAPIKey =
        record.storageRepositoryApiKey = clientId;

    const std::string mode = getOpenedDialog();
    if (mode == keys::kShareModeShare || mode == keys::kShareModeInviteToEditCopy)
        record.openedDialog = keys::kShareModeShare;
    else if (mode == keys::kShareModeArtifact)
        record.openedDialog = keys::kShareModeArtifact;

    record.isLegacy = record.hostArtifactManagement = record.enablePassword = true;
    record.showSwitchFooter = false;
    record.userNotAuthorized = record.enableLCE = record.showFullWidthCopyButton = false;
    const Utils<IShareSheetUtils> share;
    record.showInteractiveElementsWarning = share && share->ShouldWarnAboutInteractiveElements();
    if (record.openedDialog == keys::kShareModeShare)
        record.showSettingsButton = false;

    const IZqUnknown* document = UsableFrontDocument();
    if (document) {
        record.showSwitchFooter = IsCloudDocument(document);
        const InterfacePtr<IDocumentAssetIdentity> identity(const_cast<IZqUnknown*>(document));
        if (identity && !identity->GetAssetIdentifier().empty())
            record.userNotAuthorized = !UserOwnsAsset(identity->GetOwnerDigest());
    }

    const Utils<FrontDocumentUtils> front;
    const std::string mediaType = MediaTypeOf(front ? front->GetFrontDocument() : nullptr);
    if (mediaType == keys::kLiveCloudDocumentMimeType) {
        record.enableLCE = mode == keys::kShareModeArtifact || mode == keys::kShareModeInviteToEditCopy;
        record.showFullWidthCopyButton = mode == keys::kShareModeInviteToEditCopy;
    } else if (mediaType == keys::kCloudDocumentMimeType || mediaType.empty()) {
        record.enableLCE = mode == keys::kShareModeInviteToEditCopy;
    }
    return record;
}

Sharing::InviteDialogData getInviteDialogData()
{
    Sharing::InviteDialogData record{.allowRemoveAll = false,
                                     .disableOrgAccess = false,
                                     .inviteEnabled = true,
                                     .readOnlyLinkAccess = false,
                                     .availableRoles = {"EDIT_SHARE"},
                                     .disableLinkAccess = false};
    const std::string mode = getOpenedDialog();
    const std::string mediaType = getDocumentMediaType();
    if (mode == keys::kShareModeArtifact)
        record.disableOrgAccess = true;
    else if (mode == keys::kShareModeInviteToEditCopy && mediaType == keys::kLiveCloudDocumentMimeType)
        record.readOnlyLinkAccess = true;
    return record;
}

Sharing::KYRData BuildKYRData()
{
    review::KYRData data = review::BuildKYRData();
    return {.token = std::move(data.token), .id = std::move(data.id)};
}

} // namespace ShareSheetHostBindings
