#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

/// The version a profile's settings were written by.
struct ProfileVersion {
    int32_t major = 0;
    int32_t minor = 0;

    /// "MAJOR.MINOR", each a decimal number and nothing else.
    [[nodiscard]] static std::optional<ProfileVersion> Parse(std::string_view text);
    /// The version whose settings this one writes.
    [[nodiscard]] static ProfileVersion Current();

    // The defaulted comparison compares with a literal 0 inside, which the check takes for a null pointer.
    auto operator<=>(const ProfileVersion&) const = default; // NOLINT(modernize-use-nullptr)
};

/// Where an older version kept its settings: a folder beside the profile, named as the profile with the version
/// after a hyphen ("tessary-21.3" beside "tessary").
struct PreviousProfile {
    TyFile folder;
    /// "MAJOR.MINOR".
    ZqString versionName;

    /// The profile beside `profile` of the newest version older than this one, if there is one. The folders of this
    /// version and newer ones are passed over: this version may not read what a newer one wrote.
    [[nodiscard]] static std::optional<PreviousProfile> Find(const TyFile& profile);
};
