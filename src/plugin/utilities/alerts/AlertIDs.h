/*
 * Gives the alert registry, the command that changes it and that command's data their
 * implementation IDs, each typed by its interface.
 */
#pragma once

#include "hostlib/commands/ICommand.h"
#include "hostlib/object_model/Registration.h"
#include "plugin/utilities/alerts/api/ISetShowAlertRegistryCmdData.h"
#include "plugin/utilities/alerts/api/IShowAlertRegistry.h"

inline constexpr ImplementationOf<IShowAlertRegistry> kShowAlertRegistryImpl{482};
inline constexpr ImplementationOf<ICommand> kSetShowAlertRegistryCmdImpl{483};
inline constexpr ImplementationOf<ISetShowAlertRegistryCmdData> kSetShowAlertRegistryCmdDataImpl{484};
