#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"

#include <optional>

/// Where an older version kept its settings: a folder beside the profile, named as the profile with the version
/// after a hyphen ("tessary-21.3" beside "tessary").
struct PreviousProfile {
    TyFile folder;
    /// "MAJOR.MINOR".
    ZqString versionName;

    /// The newest older profile beside `profile`, if there is one.
    [[nodiscard]] static std::optional<PreviousProfile> Find(const TyFile& profile);
};
