#pragma once

#include "plugin/extensions/client/api/PanelPromises.h"

/// The review panel's host functions, which the client host API calls by number. The promise kind waits on the
/// main thread's answer and gives the panel a settled promise; the info kind reads its one argument on the calling
/// thread, hands what it read to the main thread and returns at once.
namespace review {

using Info = zekclient::PanelCallInfo;

[[nodiscard]] zekclient::PanelPromise ReviewGetArtifactMetadataAsync();
[[nodiscard]] zekclient::PanelPromise ReviewGetAssetMetadataAsync();
[[nodiscard]] zekclient::PanelPromise ReviewGetConfigurationAsync();
/// Rejected, without a value, while there is no identity token to give.
[[nodiscard]] zekclient::PanelPromise ReviewGetKYRDataAsync();
[[nodiscard]] zekclient::PanelPromise ReviewGetThemeAsync();

void ReviewSetPanelVisibility(const Info& info);
void ReviewSelectAnnotation(const Info& info);
void ReviewUpdateCommentCounts(const Info& info);
void ReviewOpenSaveAsDocumentPicker(const Info& info);
void ReviewApplyAnnotation(const Info& info);
void ReviewHandleCommentsSyncResult(const Info& info);
void ReviewSetHasUnreadComments(const Info& info);

} // namespace review
