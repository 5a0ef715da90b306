#pragma once

#include "hostlib/commands/ICommand.h"
#include "hostlib/localization/IChangeLocaleCmdData.h"
#include "hostlib/object_model/Registration.h"

inline constexpr ImplementationOf<ICommand> kChangeLocaleCmdImpl{8712};
inline constexpr ImplementationOf<IChangeLocaleCmdData> kChangeLocaleCmdDataImpl{8713};
