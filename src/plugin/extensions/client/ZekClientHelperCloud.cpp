// The host functions of the version timeline and the share sheet. Until cloud documents reach panels, each gives
// its kind's neutral answer.

#include "plugin/extensions/client/ZekClientHelper.h"

std::string ZekClientHelper::TimelineGetCloudDocClientId()
{
    return {};
}

std::string ZekClientHelper::TimelineGetCloudDocumentState()
{
    return {};
}

std::string ZekClientHelper::TimelineGetVersionRetentionLimit()
{
    return {};
}

std::string ZekClientHelper::TimelineGetCloudDocAccessToken()
{
    return {};
}

std::string ZekClientHelper::TimelineGetUserEmailAndGuid()
{
    return {};
}

std::string ZekClientHelper::TimelineRevertToVersion(const std::string&)
{
    return {};
}

std::string ZekClientHelper::TimelineGetAssetMediaTypeString()
{
    return {};
}

std::string ZekClientHelper::ShareSheetGetAppLocale()
{
    return {};
}

void ZekClientHelper::TimelineRestoreVersion(const std::string&) { }

void ZekClientHelper::ShareSheetSetOpenedDialog(const std::string&) { }

void ZekClientHelper::ShareSheetStartCopyCollaboration(const std::string&) { }

void ZekClientHelper::ShareSheetStartShareForReview(const std::string&) { }

void ZekClientHelper::ShareSheetQueryUtilsInt() { }

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetArtifactMetadataAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetAssetDataAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetConfigurationAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetKYRDataAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetInviteDialogDataAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetThemeAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ShareSheetGetAccessTokenAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::TimelineGetThemeAsync()
{
    return nullptr;
}

void ZekClientHelper::ShareSheetLogInviteToEditEvent() { }

void ZekClientHelper::ShareSheetCallSessionHook() { }

void ZekClientHelper::ShareSheetHandleInviteResult(const Info&) { }

void ZekClientHelper::ShareSheetPassStringToUtils() { }

void ZekClientHelper::ShareSheetNotifyInviteSent() { }

void ZekClientHelper::ShareSheetSetSessionFlag() { }

void ZekClientHelper::ShareSheetInvokeUtilsAction() { }

void ZekClientHelper::ShareSheetHandleShareResult(const Info&) { }

void ZekClientHelper::ShareSheetOnSave(const Info&) { }

void ZekClientHelper::ShareSheetPostShareUtilsStringMode0(const Info&) { }

void ZekClientHelper::ShareSheetPostShareUtilsStringMode1(const Info&) { }

void ZekClientHelper::ShareSheetPostShareUtilsStringMode2(const Info&) { }

void ZekClientHelper::ShareSheetPostShareUtilsStringMode3(const Info&) { }
