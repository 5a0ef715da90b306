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
};
