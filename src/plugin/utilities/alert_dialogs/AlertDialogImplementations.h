/*
 * Ties each implementation ID to the interface it provides, so that the sources registering the
 * controllers and observers and the dialog classes listing them share one definition.
 */
#pragma once

#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"

inline constexpr ImplementationOf<IDialogController> kApplyAllAlertDlgControllerImpl{91247};
inline constexpr ImplementationOf<IObserver> kApplyAllAlertDlgObserverImpl{91248};
inline constexpr ImplementationOf<IDialogController> kWarningWithCancelDlgControllerImpl{91375};
inline constexpr ImplementationOf<IObserver> kWarningWithCancelDlgObserverImpl{91376};
inline constexpr ImplementationOf<IDialogController> kWarningWithDontShowDCImpl{67447};
