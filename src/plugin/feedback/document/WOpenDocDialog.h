#pragma once

#include "hostlib/dialogs/IFileDialogClient.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The open dialog's "Open As" group: whether a document opens as itself, as the original of a template or as an
/// untitled copy. The choice goes to the dialog object's IOpenDialogData.
class WOpenDocDialog final : public CZqUnknown<IFileDialogClient> {
public:
    static constexpr DWORD kOpenAsGroup = 10057;
    static constexpr DWORD kOpenAsList = 170;
    static constexpr DWORD kNormalItem = 173;
    static constexpr DWORD kOriginalItem = 171;
    static constexpr DWORD kCopyItem = 172;
    /// Opens from the cloud instead, through the cloud-document picker.
    static constexpr DWORD kCloudButton = 10005;

    explicit WOpenDocDialog(IZqUnknown* boss);

    [[nodiscard]] bool WantsCustomControls() override { return wantsCustomControls_; }
    HRESULT AddAndInitializeCustomControls(IFileDialogCustomize& customize) override;
    /// "All Readable Files", every type the caller offers, first, and every file at the end; the readable one is
    /// chosen unless the caller chose another. Where the host opens PDF files, the PDF and artwork filters follow
    /// the readable one.
    void SetUpFilters(std::vector<FileDialog::Filter>& filters, const std::vector<std::string>& extensions,
                      std::optional<std::size_t>& first) override;
    /// The extension of the documents of the interface locale's feature set.
    [[nodiscard]] std::string GetDefaultExtension() override;
    /// The cloud button: leaves 3 under session key 104 for the host's open command, which then opens from the cloud,
    /// and closes the dialog without a file.
    HRESULT HandleCustomButtonClicked(IFileDialogCustomize& customize, DWORD id) override;
    /// Where the host opens PDF files, the Open As list and the cloud button are usable only while something other
    /// than a PDF file is selected.
    HRESULT HandleSelectionChange(IFileDialogCustomize& customize,
                                  const std::vector<std::filesystem::path>& selected) override;
    HRESULT ReadCustomControls(IFileDialogCustomize& customize) override;

private:
    bool wantsCustomControls_ = true;
};
