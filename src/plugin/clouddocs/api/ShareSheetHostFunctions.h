#pragma once

#include "plugin/extensions/client/api/PanelPromises.h"

#include <string>

/// The host functions of the share sheet, as the client host API's dispatchers call them, on the thread on which a
/// panel's script calls the host. Each reads its arguments there and hands the host's work to the main thread; the
/// promise functions wait for the main thread (waking every 200 ms, giving up when the application quits) and answer
/// a promise that is settled already.
namespace ShareSheetHostBindings {

using zekclient::PanelPromise;
using Info = zekclient::PanelCallInfo;

// Promises of the records, the theme and the bearer token.
[[nodiscard]] PanelPromise ShareSheetGetArtifactMetadataAsync();
[[nodiscard]] PanelPromise ShareSheetGetAssetDataAsync();
[[nodiscard]] PanelPromise ShareSheetGetConfigurationAsync();
/// Rejected while nobody is signed in.
[[nodiscard]] PanelPromise ShareSheetGetKYRDataAsync();
[[nodiscard]] PanelPromise ShareSheetGetInviteDialogDataAsync();
[[nodiscard]] PanelPromise ShareSheetGetThemeAsync();
/// Rejected while there is no token to give.
[[nodiscard]] PanelPromise ShareSheetGetAccessTokenAsync();

// What the sheet reports, with the script's values.
void ShareSheetPostShareUtilsString(const Info& info, int mode);
void ShareSheetLogInviteToEditEvent();
void ShareSheetCallSessionHook();
void ShareSheetHandleInviteResult(const Info& info);
void ShareSheetPassStringToUtils();
void ShareSheetNotifyInviteSent();
void ShareSheetSetSessionFlag();
void ShareSheetInvokeUtilsAction();
void ShareSheetHandleShareResult(const Info& info);
void ShareSheetOnSave(const Info& info);

// Actions, with the call's text.
void ShareSheetStartCopyCollaboration(const std::string& text);
void ShareSheetStartShareForReview(const std::string& text);
void ShareSheetSetOpenedDialog(const std::string& text);
void ShareSheetQueryUtilsInt(const std::string& text);

[[nodiscard]] std::string ShareSheetGetAppLocale();

} // namespace ShareSheetHostBindings
