#pragma once

#include "hostlib/dialogs/IFileDialogClient.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The save dialog's "Always Save Preview Images with Documents" check box, kept in the dialog object's
/// IBooleanValue.
class WSaveDocDialog final : public CZqUnknown<IFileDialogClient> {
public:
    static constexpr DWORD kPreviewCheckBox = 181;

    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool WantsCustomControls() override { return true; }
    HRESULT AddAndInitializeCustomControls(IFileDialogCustomize& customize) override;
    HRESULT HandleCustomButtonClicked(IFileDialogCustomize&, DWORD) override { return S_OK; }
    HRESULT ReadCustomControls(IFileDialogCustomize& customize) override;
};
