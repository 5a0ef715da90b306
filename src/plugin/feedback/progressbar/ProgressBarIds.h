/*
 * Names the implementations and the dialog class through which the progress-bar manager and its
 * dialog join the host's object model, so that registrations and boss definitions share the same
 * IDs.
 */
#pragma once

#include "hostlib/dialogs/IDialogController.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"

inline constexpr ImplementationOf<IProgressBarManager> kWProgressBarManagerImpl{498};
inline constexpr ImplementationOf<IDialogController> kProgressBarDialogControllerImpl{421};
inline constexpr ImplementationOf<IObserver> kProgressBarCancelButtonObserverImpl{422};

/// The boss that the views of the progress dialogs name.
inline constexpr auto kProgressBarDialogBoss = IdFromName<ClassID>("ProgressBarDialogBoss");
