// The host functions of the version history and the share sheet, each its own bindings'.

#include "plugin/extensions/client/ZekClientHelper.h"

#include "plugin/clouddocs/api/ShareSheetHostFunctions.h"
#include "plugin/clouddocs/api/TimelineHostFunctions.h"

namespace share = ShareSheetHostBindings;
namespace versions = TimelineHostBindings;

std::string ZekClientHelper::TimelineGetCloudDocClientId()
{
    return versions::TimelineGetCloudDocClientId();
}

std::string ZekClientHelper::TimelineGetCloudDocumentState()
{
    return versions::TimelineGetCloudDocumentState();
}

std::string ZekClientHelper::TimelineGetVersionRetentionLimit()
{
    return versions::TimelineGetVersionRetentionLimit();
}

std::string ZekClientHelper::TimelineGetCloudDocAccessToken()
{
    return versions::TimelineGetCloudDocAccessToken();
}

/// Despite its name, only the signed-in user's GUID: the version history asks for nothing more.
std::string ZekClientHelper::TimelineGetUserEmailAndGuid()
{
    return versions::TimelineGetUserGuid();
}

std::string ZekClientHelper::TimelineRevertToVersion(const std::string& text)
{
    return versions::TimelineRevertToVersion(text);
}

std::string ZekClientHelper::TimelineGetAssetMediaTypeString()
{
    return versions::TimelineGetAssetMediaTypeString();
}

std::string ZekClientHelper::ShareSheetGetAppLocale()
{
    return share::ShareSheetGetAppLocale();
}

void ZekClientHelper::TimelineRestoreVersion(const std::string& text)
{
    versions::TimelineRestoreVersion(text);
}

void ZekClientHelper::ShareSheetSetOpenedDialog(const std::string& text)
{
    share::ShareSheetSetOpenedDialog(text);
}

void ZekClientHelper::ShareSheetStartCopyCollaboration(const std::string& text)
{
    share::ShareSheetStartCopyCollaboration(text);
}

void ZekClientHelper::ShareSheetStartShareForReview(const std::string& text)
{
    share::ShareSheetStartShareForReview(text);
}

void ZekClientHelper::ShareSheetQueryUtilsInt()
{
    share::ShareSheetQueryUtilsInt({});
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetArtifactMetadataAsync()
{
    return share::ShareSheetGetArtifactMetadataAsync();
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetAssetDataAsync()
{
    return share::ShareSheetGetAssetDataAsync();
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetConfigurationAsync()
{
    return share::ShareSheetGetConfigurationAsync();
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetKYRDataAsync()
{
    return share::ShareSheetGetKYRDataAsync();
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetInviteDialogDataAsync()
{
    return share::ShareSheetGetInviteDialogDataAsync();
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetThemeAsync()
{
    return share::ShareSheetGetThemeAsync();
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetAccessTokenAsync()
{
    return share::ShareSheetGetAccessTokenAsync();
}

ZekClientHelper::Promise ZekClientHelper::TimelineGetThemeAsync()
{
    return versions::TimelineGetThemeAsync();
}

void ZekClientHelper::ShareSheetLogInviteToEditEvent()
{
    share::ShareSheetLogInviteToEditEvent();
}

void ZekClientHelper::ShareSheetCallSessionHook()
{
    share::ShareSheetCallSessionHook();
}

void ZekClientHelper::ShareSheetHandleInviteResult(const Info& info)
{
    share::ShareSheetHandleInviteResult(info);
}

void ZekClientHelper::ShareSheetPassStringToUtils()
{
    share::ShareSheetPassStringToUtils();
}

void ZekClientHelper::ShareSheetNotifyInviteSent()
{
    share::ShareSheetNotifyInviteSent();
}

void ZekClientHelper::ShareSheetSetSessionFlag()
{
    share::ShareSheetSetSessionFlag();
}

void ZekClientHelper::ShareSheetInvokeUtilsAction()
{
    share::ShareSheetInvokeUtilsAction();
}

void ZekClientHelper::ShareSheetHandleShareResult(const Info& info)
{
    share::ShareSheetHandleShareResult(info);
}

void ZekClientHelper::ShareSheetOnSave(const Info& info)
{
    share::ShareSheetOnSave(info);
}

void ZekClientHelper::ShareSheetPostShareUtilsStringMode0(const Info& info)
{
    share::ShareSheetPostShareUtilsString(info, 0);
}

void ZekClientHelper::ShareSheetPostShareUtilsStringMode1(const Info& info)
{
    share::ShareSheetPostShareUtilsString(info, 1);
}

void ZekClientHelper::ShareSheetPostShareUtilsStringMode2(const Info& info)
{
    share::ShareSheetPostShareUtilsString(info, 2);
}

void ZekClientHelper::ShareSheetPostShareUtilsStringMode3(const Info& info)
{
    share::ShareSheetPostShareUtilsString(info, 3);
}
