#include "plugin/feedback/document/WSaveDocDialog.h"

#include "hostlib/base/ZqString.h"
#include "hostlib/clouddocs/FeatureGateUtils.h"
#include "hostlib/clouddocs/ICloudDocumentPrefs.h"
#include "hostlib/clouddocs/ICloudDocumentSession.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/document/DocDialogControls.h"

namespace {

/// The usage statistics count how often people keep or change the preview choice in the save dialog.
void LogPreviewChoice(std::string_view event, bool on)
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (logger && logger->IsEnabled())
        logger->LogEvent(event, "AlwaysSavePreview_SaveDialog", on ? "On" : "Off");
}

/// Set by this dialog when its cloud button hands the save to the cloud's picker; cleared when the picker's save
/// starts.
constexpr TessarySessionDataStoreKeyType kSaveDialogKey{79};
constexpr std::int16_t kSavedThroughCloudButton = 3;
/// The name typed in this dialog, for the picker to propose.
constexpr TessarySessionDataStoreKeyType kSaveFileNameKey{78};
/// True while the session keeps the cloud out of the save dialog.
constexpr TessarySessionDataStoreKeyType kCloudSaveHiddenKey{93};

/// The cloud button shows where the cloud-document preferences offer the cloud in this dialog and it is not hidden:
/// it is while cloud documents are not offered, and while they are but the session keeps the cloud out.
bool ShowsCloudButton()
{
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    if (!prefs || !prefs->IsCloudOfferedInSaveDialog())
        return false;
    return DocDialogControls::CloudDocumentsOffered() && GetSessionShortValue(kCloudSaveHiddenKey) == 0;
}

} // namespace

HRESULT WSaveDocDialog::HandleCustomButtonClicked(IFileDialogCustomize& customize, DWORD id)
{
    if (id != kCloudButton)
        return S_OK;
    if (const auto cloud = FromSession<ICloudDocumentSession>(); cloud && cloud->IsSavePickerShown()) {
        TessarySessionDataManager::GetInstance().Insert(kSaveDialogKey, kSavedThroughCloudButton);
        return S_FALSE;
    }
    // The name typed here is what the picker proposes: it asks for it as it opens, so it is left before.
    std::u16string typed;
    if (SUCCEEDED(customize.GetFileName(typed)))
        TessarySessionDataManager::GetInstance().Insert(kSaveFileNameKey, ZqString::Literal(typed));
    else
        ASSERT_FAIL("WSaveFileDialogBase::HandleCustomButtonClicked client failed to get editbox filename");
    // The picker is modal over this dialog; its save runs when it closes, before this dialog does, and clears the mark
    // as it starts. So the mark is left before the picker opens: a picker dismissed without saving leaves it set.
    TessarySessionDataManager::GetInstance().Insert(kSaveDialogKey, kSavedThroughCloudButton);
    if (const Utils<ExtensionPanelUtils> cloud; cloud)
        cloud->ShowSurface(ZqString::Literal("saveAsDocumentPicker"), true);
    return S_FALSE;
}

HRESULT WSaveDocDialog::AddAndInitializeCustomControls(IFileDialogCustomize& customize)
{
    const InterfacePtr<IBooleanValue> preview(this);
    const bool on = preview && preview->Get();
    const HRESULT result =
        DocDialogControls::AddCheckBoxButton(customize, kPreviewCheckBox, u"Always Save Preview Images with Documents",
                                             on, DocDialogControls::IsSuppressed("SaveDocPreviewImages"));
    if (FAILED(result))
        return result;
    LogPreviewChoice("DocPreviewPreferenceInitialState", on);
    if (!DocDialogLocale::IsGroupA())
        return result;
    const HRESULT added = customize.AddText(
        kInterchangeNote, ZqString::Key(u"SaveAsTYML_InformationText").Translated().GetWideString().c_str());
    if (FAILED(added))
        return added;
    if (const HRESULT hidden = customize.SetControlState(kInterchangeNote, CDCS_INACTIVE); FAILED(hidden))
        return hidden;
    if (!ShowsCloudButton())
        return S_OK;
    const HRESULT cloud = customize.AddPushButton(
        kCloudButton, ZqString::Key(u"kSaveAsCloudDocument").Translated().GetWideString().c_str());
    cloudButtonShown_ = SUCCEEDED(cloud);
    if (FAILED(cloud))
        ASSERT_FAIL("WSaveFileDialogBase::AddAndInitializeCustomControls client failed to provide custom view");
    return cloud;
}

HRESULT WSaveDocDialog::HandleTypeChange(IFileDialogCustomize& customize, std::size_t filter)
{
    if (DocDialogLocale::IsGroupB())
        return S_OK;
    // Only a document of the first type goes to the cloud.
    if (cloudButtonShown_ && DocDialogControls::CloudDocumentsOffered())
        (void)customize.SetControlState(kCloudButton, filter == 0 ? CDCS_ENABLEDVISIBLE : CDCS_VISIBLE);
    // A box that the deployment suppresses stays hidden whatever the type.
    const bool previewShown = !DocDialogControls::IsSuppressed("SaveDocPreviewImages");
    if (filter != kInterchangeType) {
        if (previewShown)
            (void)customize.SetControlState(kPreviewCheckBox, CDCS_ENABLEDVISIBLE);
        if (interchangeNoteShown_) {
            interchangeNoteShown_ = false;
            (void)customize.SetControlState(kInterchangeNote, CDCS_ENABLED);
        }
        return S_OK;
    }
    if (previewShown)
        (void)customize.SetControlState(kPreviewCheckBox, CDCS_VISIBLE);
    (void)customize.SetControlState(kInterchangeNote, CDCS_ENABLEDVISIBLE);
    interchangeNoteShown_ = true;
    return S_OK;
}

HRESULT WSaveDocDialog::ReadCustomControls(IFileDialogCustomize& customize)
{
    BOOL checked = FALSE;
    if (const HRESULT result = customize.GetCheckButtonState(kPreviewCheckBox, &checked); FAILED(result))
        return result;
    LogPreviewChoice("DocPreviewPreferenceModified", checked != FALSE);
    if (const InterfacePtr<IBooleanValue> preview{this})
        preview->Set(checked != FALSE);
    return S_OK;
}
