#pragma once

#include "hostlib/dialogs/IFileDialogClient.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The save dialog's "Always Save Preview Images with Documents" check box, kept in the dialog object's
/// IBooleanValue, and the note on the interchange format, the third type, which keeps no preview: while that type is
/// chosen the note shows and the box is disabled.
class WSaveDocDialog final : public CZqUnknown<IFileDialogClient> {
public:
    static constexpr DWORD kPreviewCheckBox = 181;
    static constexpr DWORD kInterchangeNote = 182;
    /// Saves to the cloud instead, through the cloud-document picker.
    static constexpr DWORD kCloudButton = 10004;
    /// The index of the interchange format among the dialog's types.
    static constexpr std::size_t kInterchangeType = 2;

    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool WantsCustomControls() override { return true; }
    HRESULT AddAndInitializeCustomControls(IFileDialogCustomize& customize) override;
    /// The cloud button: the picker saves the document to the cloud, and the dialog closes as cancelled (S_FALSE),
    /// leaving session key 79 at 3 for the host's save to see that the cloud took the document.
    HRESULT HandleCustomButtonClicked(IFileDialogCustomize& customize, DWORD id) override;
    HRESULT ReadCustomControls(IFileDialogCustomize& customize) override;
    HRESULT HandleTypeChange(IFileDialogCustomize& customize, std::size_t filter) override;

private:
    bool interchangeNoteShown_ = false;
    bool cloudButtonShown_ = false;
};
