#include "plugin/feedback/document/WSaveDocDialog.h"

#include "hostlib/base/ZqString.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "plugin/feedback/document/DocDialogControls.h"

namespace {

/// The usage statistics count how often people keep or change the preview choice in the save dialog.
void LogPreviewChoice(std::string_view event, bool on)
{
    const auto logger = FromSession<IUsageEventLogger>();
    if (logger && logger->IsEnabled())
        logger->LogEvent(event, "AlwaysSavePreview_SaveDialog", on ? "On" : "Off");
}

} // namespace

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
    return customize.SetControlState(kInterchangeNote, CDCS_INACTIVE);
}

HRESULT WSaveDocDialog::HandleTypeChange(IFileDialogCustomize& customize, std::size_t filter)
{
    if (DocDialogLocale::IsGroupB())
        return S_OK;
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
