#pragma once

#include "hostlib/dialogs/FileDialog.h"
#include "hostlib/object_model/InterfacePtr.h"

/// Runs the file dialog of one of the application's dialog objects: the object's IFileDialogClient, when it has
/// one, adds its controls and reads them back when the user confirms; the caller reads the object's data after.
class ClientFileDialog {
public:
    struct Result {
        std::optional<FileDialog::Choice> choice;
        /// The dialog's object, with what the user chose in its data interfaces.
        InterfacePtr<IZqUnknown> object;
    };

    /// `prepare` fills the object's data before the dialog is built.
    static Result Run(HWND owner, ClassID dialogClass, FileDialog::Request request,
                      const std::function<void(IZqUnknown& object)>& prepare = {});

    /// For a client's filters where the host opens PDF files: the filter of PDF files alone comes right after the
    /// first filter and the filter of artwork alone after it, each where there is one, so that both are at hand
    /// beside the filter of every readable type. The chosen filter stays the one it was.
    static void PushPDFAndArtworkFilterToPositions(std::vector<FileDialog::Filter>& filters,
                                                   std::optional<std::size_t>& first);
};
