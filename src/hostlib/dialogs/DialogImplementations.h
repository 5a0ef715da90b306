#pragma once

#include "hostlib/dialogs/IDialog.h"
#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"

#include <vector>

/// The boss of a dialog: a panel with the dialog, its controller and observer (the bases, which a dialog's own class
/// replaces), an integer result, a string, a boolean and an object reference. A view resource's `class` names one
/// that descends from it.
inline constexpr auto kDialogBoss = IdFromName<ClassID>("DialogBoss");
/// A boss that has only the dialog manager, for an application to put it on its own.
inline constexpr auto kDialogManagerBoss = IdFromName<ClassID>("DialogManagerBoss");

inline constexpr ImplementationOf<IDialog> kDialogImpl{"Dialog"};
inline constexpr ImplementationOf<IDialogController> kDialogControllerImpl{"CDialogController"};
inline constexpr ImplementationOf<IObserver> kDialogObserverImpl{"CDialogObserver"};
inline constexpr ImplementationOf<IDialogManager> kDialogManagerImpl{"DialogManager"};

/// The dialogs that are open, oldest first.
[[nodiscard]] std::vector<IDialog*>& OpenDialogs();
