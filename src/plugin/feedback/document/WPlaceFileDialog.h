#pragma once

#include "hostlib/dialogs/IFileDialogClient.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The place dialog's options: show the import options, replace the selected item, generate captions and apply the
/// grid format, each as the dialog object's IPlaceDialogData says and written back to it.
class WPlaceFileDialog final : public CZqUnknown<IFileDialogClient> {
public:
    static constexpr DWORD kShowImportOptions = 158;
    static constexpr DWORD kReplaceSelected = 161;
    static constexpr DWORD kGenerateCaptions = 166;
    static constexpr DWORD kApplyGridFormat = 162;
    /// Places from the cloud instead, through the cloud-document picker.
    static constexpr DWORD kCloudButton = 10005;

    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool WantsCustomControls() override;
    HRESULT AddAndInitializeCustomControls(IFileDialogCustomize& customize) override;
    /// The cloud button: the cloud's picker places what the user picks there, and this dialog closes without a file.
    HRESULT HandleCustomButtonClicked(IFileDialogCustomize& customize, DWORD id) override;
    HRESULT ReadCustomControls(IFileDialogCustomize& customize) override;
    /// "Popular files" goes first, or second after the filter of every file, and is chosen: the types of the other
    /// filters that are among the popular ones.
    void SetUpFilters(std::vector<FileDialog::Filter>& filters, const std::vector<std::string>& extensions,
                      std::optional<std::size_t>& first) override;
    /// A file that cannot be opened for reading, as one another program holds, is not taken: the user hears so and
    /// the dialog stays open.
    HRESULT CheckFileExistenceOnFileOK(const std::filesystem::path& file) override;

private:
    bool replaceAllowed_ = true;
};
