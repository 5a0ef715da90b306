#include "plugin/clouddocs/sharing/ShareSheetConverters.h"

#include "platform/zek/seal/Context.h"
#include "plugin/clouddocs/api/CloudPanelKeys.h"
#include "plugin/clouddocs/sharing/ShareSheetQueries.h"
#include "plugin/extensions/client/api/NapiValues.h"

namespace ShareSheetHostBindings {
namespace {

namespace keys = cloudkeys::sharing;
using selk::seal_napi::Context;
using zekclient::NapiSetProperties;

// Each test asks the host again, as the mode or the document may change between two of them.
bool ModeIs(const std::string& mode)
{
    return getOpenedDialog() == mode;
}

bool MediaTypeIs(const std::string& mediaType)
{
    return getDocumentMediaType() == mediaType;
}

bool CopyOfLiveDocument()
{
    return ModeIs(keys::kShareModeInviteToEditCopy) && MediaTypeIs(keys::kLiveCloudDocumentMimeType);
}

/// The script's context stays alive while it builds, whoever else lets go of it.
std::shared_ptr<Context> Hold(Context& context)
{
    return context.shared_from_this();
}

napi_value StringMapToNapi(Context& context, const std::map<std::string, std::string>& map)
{
    const napi_value object = zekclient::NapiCreateObject(context);
    for (const auto& [key, value] : map)
        zekclient::NapiSetProperty(context, object, key, value);
    return object;
}

/// The array is made with its final length and filled by index.
template <typename Item, typename Convert>
napi_value ArrayToNapi(Context& context, const std::vector<Item>& items, Convert convert)
{
    const napi_value array = zekclient::NapiCreateArray(context, items.size());
    for (std::size_t index = 0; index < items.size(); ++index)
        zekclient::LogNapiFailure(
            context, napi_set_element(context.env, array, static_cast<std::uint32_t>(index), convert(items[index])));
    return array;
}

napi_value RolesToNapi(Context& context, const std::vector<std::map<std::string, std::string>>& roles)
{
    return ArrayToNapi(context, roles, [&](const auto& role) { return StringMapToNapi(context, role); });
}

napi_value StringsToNapi(Context& context, const std::vector<std::string>& texts)
{
    return ArrayToNapi(context, texts, [&](const std::string& text) { return context.makeStringValue(text); });
}

napi_value EmailNotificationToNapi(Context& context, const Sharing::EmailNotification& types)
{
    const napi_value sharing = zekclient::NapiCreateObject(context);
    NapiSetProperties(context, sharing, keys::kViewer, types.sharingViewer, keys::kEditor, types.sharingEditor);
    const napi_value acceptance = zekclient::NapiCreateObject(context);
    NapiSetProperties(context, acceptance, keys::kViewer, types.acceptanceViewer, keys::kEditor,
                      types.acceptanceEditor);
    const napi_value accessRequest = zekclient::NapiCreateObject(context);
    NapiSetProperties(context, accessRequest, keys::kCreate, types.accessRequestCreate, keys::kGrant,
                      types.accessRequestGrant, keys::kReject, types.accessRequestReject);
    const napi_value object = zekclient::NapiCreateObject(context);
    NapiSetProperties(context, object, keys::kSharing, sharing, keys::kAcceptance, acceptance, keys::kAccessRequest,
                      accessRequest);
    return object;
}

/// The members of an asset that is shared with people who may edit it, up to its notification types.
void SetInvitationMembers(Context& context, napi_value object, const Sharing::AssetData& data)
{
    NapiSetProperties(context, object, keys::kId, data.id, keys::kName, data.name, keys::kAssetId, data.assetId,
                      keys::kResourceId, data.resourceId, keys::kMimeType, data.mimeType, keys::kIsSaving,
                      data.isSaving, keys::kRoles, RolesToNapi(context, data.roles), keys::kEmailNotification,
                      EmailNotificationToNapi(context, data.emailNotification), keys::kCanComment, data.canComment);
}

} // namespace

napi_value AssetDataToNapi(Context& context, const Sharing::AssetData& data)
{
    const auto held = Hold(context);
    const napi_value object = zekclient::NapiCreateObject(context);
    if (ModeIs(keys::kShareModeShare)) {
        SetInvitationMembers(context, object, data);
    } else if (CopyOfLiveDocument()) {
        SetInvitationMembers(context, object, data);
        NapiSetProperties(context, object, keys::kTargetUrl, data.targetUrl);
    } else {
        NapiSetProperties(context, object, keys::kId, data.id, keys::kAssetId, data.assetId, keys::kName, data.name,
                          keys::kDocumentId, data.documentId, keys::kMimeType, data.mimeType, keys::kIsSaving,
                          data.isSaving, keys::kIsShareForReviewDisabled, data.isShareForReviewDisabled);
    }
    NapiSetProperties(context, object, keys::kTeam, StringMapToNapi(context, data.team));
    return object;
}

napi_value ArtifactMetadataToNapi(Context& context, const Sharing::ArtifactMetadata& data)
{
    const auto held = Hold(context);
    const napi_value object = zekclient::NapiCreateObject(context);
    NapiSetProperties(context, object, keys::kName, data.asset.name, keys::kAssetId, data.asset.assetId,
                      keys::kSourceId, data.sourceId, keys::kModifiedDate, data.modifiedDate, keys::kStatus,
                      data.status, keys::kId, data.id, keys::kReviewType, data.reviewType);
    return object;
}

napi_value ConfigurationToNapi(Context& context, const Sharing::Configuration& data)
{
    const auto held = Hold(context);
    const napi_value object = zekclient::NapiCreateObject(context);
    NapiSetProperties(
        context, object, keys::kEnv, data.env, keys::kApiKey, data.apiKey, keys::kHasReviewAccess, data.hasReviewAccess,
        keys::kEnableAnalytics, data.enableAnalytics, keys::kIsDocumentActive, data.isDocumentActive,
        keys::kIsDocumentSupported, data.isDocumentSupported, keys::kPlatform, data.platform, keys::kOsVersion,
        data.osVersion, keys::kAppCode, data.appCode, keys::kAppVersion, data.appVersion, keys::kDevice, data.device,
        keys::kLocale, data.locale, keys::kS4rEnabled, data.s4rEnabled, keys::kBadgeS4R, data.badgeS4R,
        keys::kUserNotAuthorized, data.userNotAuthorized, keys::kAllowGroups, data.allowGroups, keys::kIsPreloaded,
        data.isPreloaded, keys::kFoliosetClientId, data.foliosetClientId, keys::kIdpClientId, data.idpClientId,
        keys::kInvitationServiceApiKey, data.invitationServiceApiKey, keys::kPeopleGraphAPIKey, data.peopleGraphAPIKey,
        keys::kStorageRepositoryApiKey, data.storageRepositoryApiKey, keys::kIsLegacy, data.isLegacy,
        keys::kOpenedDialog, data.openedDialog, keys::kHostArtifactManagement, data.hostArtifactManagement,
        keys::kEnablePassword, data.enablePassword, keys::kShowCloseButton, data.showCloseButton);

    if (ModeIs(keys::kShareModeShare)) {
        NapiSetProperties(context, object, keys::kShowSwitchFooter, data.showSwitchFooter, keys::kShowSettingsButton,
                          data.showSettingsButton, keys::kShowInteractiveElementsWarning,
                          data.showInteractiveElementsWarning);
    } else if (CopyOfLiveDocument()) {
        NapiSetProperties(context, object, keys::kShowSettingsButton, data.showSettingsButton,
                          keys::kShowInteractiveElementsWarning, data.showInteractiveElementsWarning, keys::kEnableLCE,
                          data.enableLCE, keys::kShowFullWidthCopyButton, data.showFullWidthCopyButton);
    } else if (ModeIs(keys::kShareModeArtifact) && MediaTypeIs(keys::kLiveCloudDocumentMimeType)) {
        NapiSetProperties(context, object, keys::kShowSettingsButton, data.showSettingsButton,
                          keys::kShowInteractiveElementsWarning, data.showInteractiveElementsWarning, keys::kEnableLCE,
                          data.enableLCE);
    } else if (ModeIs(keys::kShareModeInviteToEditCopy)
               && (MediaTypeIs(keys::kCloudDocumentMimeType) || MediaTypeIs(""))) {
        NapiSetProperties(context, object, keys::kShowSwitchFooter, data.showSwitchFooter, keys::kShowSettingsButton,
                          data.showSettingsButton, keys::kEnableLCE, data.enableLCE);
    } else {
        NapiSetProperties(context, object, keys::kShowSwitchFooter, data.showSwitchFooter, keys::kShowSettingsButton,
                          data.showSettingsButton, keys::kShowInteractiveElementsWarning,
                          data.showInteractiveElementsWarning);
    }
    return object;
}

napi_value InviteDialogDataToNapi(Context& context, const Sharing::InviteDialogData& data)
{
    const auto held = Hold(context);
    const napi_value object = zekclient::NapiCreateObject(context);
    NapiSetProperties(context, object, keys::kAllowRemoveAll, data.allowRemoveAll, keys::kAvailableRoles,
                      StringsToNapi(context, data.availableRoles), keys::kInviteEnabled, data.inviteEnabled,
                      keys::kDisableOrgAccess, data.disableOrgAccess, keys::kDisableLinkAccess, data.disableLinkAccess);
    if (CopyOfLiveDocument())
        NapiSetProperties(context, object, keys::kReadOnlyLinkAccess, data.readOnlyLinkAccess);
    return object;
}

napi_value KYRDataToNapi(Context& context, const Sharing::KYRData& data)
{
    const auto held = Hold(context);
    const napi_value object = zekclient::NapiCreateObject(context);
    NapiSetProperties(context, object, keys::kToken, data.token, keys::kId, data.id);
    return object;
}

} // namespace ShareSheetHostBindings
