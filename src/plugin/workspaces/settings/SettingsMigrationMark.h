#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"

/// The mark a profile keeps once an older version's settings have been dealt with: brought along as far as they can
/// be, or left where they are by the user's Cancel. Until it is there, each start of the program tries again, so
/// that a failure Retry may mend is never taken for the end of the migration.
namespace SettingsMigrationMark {

[[nodiscard]] bool IsSet(const TyFile& profile);
/// Notes in `profile` that the settings of `versionName` have been dealt with.
void Set(const TyFile& profile, const ZqString& versionName);

} // namespace SettingsMigrationMark
