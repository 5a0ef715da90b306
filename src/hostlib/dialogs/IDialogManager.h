#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/dialogs/IDialog.h"

#include <string>

/// The application's dialogs: makes them from view resources and knows which are open.
class IDialogManager : public IZqUnknown {
public:
    static constexpr ZqIID kIID{284};

    /// A folder of `resources/` that holds views of a plug-in, each as "<id>.view"; they are searched in the order
    /// added. The host's own are in "hostlib".
    virtual void AddResourceFolder(PluginID plugIn, std::string folder) = 0;
    /// The window that dialogs open over.
    virtual void SetOwnerWindow(HWND owner) = 0;

    /// A dialog from a plug-in's view, closed; empty when there is no such view or it is broken, which the user is
    /// told by its file and line.
    [[nodiscard]] virtual InterfacePtr<IDialog> CreateNewDialog(PluginID plugIn, ResourceID view,
                                                                IDialog::Kind kind = IDialog::Kind::kModal) = 0;
    [[nodiscard]] virtual InterfacePtr<IDialog> CreateNewDialogFromFile(const TyFile& view,
                                                                        IDialog::Kind kind = IDialog::Kind::kModal) = 0;

    /// The dialog opened last of those that are open.
    [[nodiscard]] virtual InterfacePtr<IDialog> GetFrontDialog() const = 0;
    /// Whether a modal dialog is open, during which the application takes no other input.
    [[nodiscard]] virtual bool IsModalDialogUp() const = 0;
};
