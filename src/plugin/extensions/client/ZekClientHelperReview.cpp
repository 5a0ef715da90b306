// The review panel's host functions. Until review reaches panels, each gives its kind's neutral answer.

#include "plugin/extensions/client/ZekClientHelper.h"

ZekClientHelper::Promise ZekClientHelper::ReviewGetArtifactMetadataAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ReviewGetAssetMetadataAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ReviewGetConfigurationAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ReviewGetKYRDataAsync()
{
    return nullptr;
}

ZekClientHelper::Promise ZekClientHelper::ReviewGetThemeAsync()
{
    return nullptr;
}

void ZekClientHelper::ReviewSetPanelVisibility(const Info&) { }

void ZekClientHelper::ReviewSelectAnnotation(const Info&) { }

void ZekClientHelper::ReviewUpdateCommentCounts(const Info&) { }

void ZekClientHelper::ReviewOpenSaveAsDocumentPicker(const Info&) { }

void ZekClientHelper::ReviewApplyAnnotation(const Info&) { }

void ZekClientHelper::ReviewHandleCommentsSyncResult(const Info&) { }

void ZekClientHelper::ReviewSetHasUnreadComments(const Info&) { }
