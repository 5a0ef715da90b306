#pragma once

#include "hostlib/base/TyFile.h"

/// The application's own scratch space: files that live only while a task needs them.
namespace CoreFileUtils {

/// The user's temporary folder, "Temporary" among the profile's caches: no other user can reach it, and nothing in it
/// outlives what put it there. Created when it is missing; empty when there is no profile.
[[nodiscard]] TyFile GetTempDir();
/// Removes the folder; with `recursive` false only while it is empty. Answers whether it is gone.
bool DeleteDirectory(const TyFile& folder, bool recursive);

} // namespace CoreFileUtils
