#pragma once

#include "hostlib/object_model/Ids.h"

/// Tells analytics and the user how a migration went, once the interface is up; a retry tells its own outcome so.
inline constexpr auto kSettingsMigrationLazyStartupShutdownBoss =
    IdFromName<ClassID>("SettingsMigrationLazyStartupShutdownBoss");
