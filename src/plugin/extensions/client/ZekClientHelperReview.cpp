// The review panel's host functions, which the review folder keeps.

#include "plugin/clouddocs/api/ReviewHostFunctions.h"
#include "plugin/extensions/client/ZekClientHelper.h"

// Hands each review request of the panel straight to the free function of the same name in the
// review namespace, and returns that function's promise where there is one. Nothing here switches
// threads, checks the arguments or keeps state, so the review functions are entered on the thread
// that called the member.
ZekClientHelper::Promise ZekClientHelper::ReviewGetArtifactMetadataAsync()
{
    // The review:: prefix is needed: without it the name would find this member first, and the
    // call would recurse without end.
    return review::ReviewGetArtifactMetadataAsync();
}

ZekClientHelper::Promise ZekClientHelper::ReviewGetAssetMetadataAsync()
{
    return review::ReviewGetAssetMetadataAsync();
}

ZekClientHelper::Promise ZekClientHelper::ReviewGetConfigurationAsync()
{
    return review::ReviewGetConfigurationAsync();
}

ZekClientHelper::Promise ZekClientHelper::ReviewGetKYRDataAsync()
{
    return review::ReviewGetKYRDataAsync();
}

ZekClientHelper::Promise ZekClientHelper::ReviewGetThemeAsync()
{
    return review::ReviewGetThemeAsync();
}

void ZekClientHelper::ReviewSetPanelVisibility(const Info& info)
{
    review::ReviewSetPanelVisibility(info);
}

void ZekClientHelper::ReviewSelectAnnotation(const Info& info)
{
    review::ReviewSelectAnnotation(info);
}

void ZekClientHelper::ReviewUpdateCommentCounts(const Info& info)
{
    review::ReviewUpdateCommentCounts(info);
}

void ZekClientHelper::ReviewOpenSaveAsDocumentPicker(const Info& info)
{
    review::ReviewOpenSaveAsDocumentPicker(info);
}

void ZekClientHelper::ReviewApplyAnnotation(const Info& info)
{
    review::ReviewApplyAnnotation(info);
}

void ZekClientHelper::ReviewHandleCommentsSyncResult(const Info& info)
{
    review::ReviewHandleCommentsSyncResult(info);
}

void ZekClientHelper::ReviewSetHasUnreadComments(const Info& info)
{
    review::ReviewSetHasUnreadComments(info);
}
