#include "plugin/feedback/document/WSaveDocDialog.h"

#include "hostlib/commands/DataInterfaces.h"
#include "plugin/feedback/document/DocDialogControls.h"

HRESULT WSaveDocDialog::AddAndInitializeCustomControls(IFileDialogCustomize& customize)
{
    const InterfacePtr<IBooleanValue> preview(this);
    return DocDialogControls::AddCheckBoxButton(customize, kPreviewCheckBox,
                                                u"Always Save Preview Images with Documents", preview && preview->Get(),
                                                DocDialogControls::IsSuppressed("SaveDocPreviewImages"));
}

HRESULT WSaveDocDialog::ReadCustomControls(IFileDialogCustomize& customize)
{
    BOOL checked = FALSE;
    if (const HRESULT result = customize.GetCheckButtonState(kPreviewCheckBox, &checked); FAILED(result))
        return result;
    if (const InterfacePtr<IBooleanValue> preview{this})
        preview->Set(checked != FALSE);
    return S_OK;
}
