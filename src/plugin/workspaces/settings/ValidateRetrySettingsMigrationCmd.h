#pragma once

#include "hostlib/object_model/Ids.h"

/// Decides, once the user has asked for a retry, whether it may be made now or the dialog is to be shown again.
inline constexpr auto kValidateRetrySettingsMigrationCmdBoss =
    IdFromName<ClassID>("ValidateRetrySettingsMigrationCmdBoss");
