#include "plugin/feedback/document/WSaveDocDialog.h"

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
    if (SUCCEEDED(result))
        LogPreviewChoice("DocPreviewPreferenceInitialState", on);
    return result;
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
