#pragma once

#include "hostlib/base/ZqString.h"

#include <vector>

/// What of a profile counts as the user's settings, for export, import and migration.
namespace ProfileSettings {

/// The list of suppressed interface elements, in the profile itself.
inline constexpr char kSuppressedUIFileName[] = "SuppressedUI.xml";
/// The entry of a settings file that holds the interface preferences of the session.
inline constexpr char kPreferencesEntry[] = "InterfacePreferences";

/// The folders of the profile whose files are settings: the user's workspaces and menu sets.
[[nodiscard]] std::vector<ZqString> Folders();
/// Whether a name relative to the profile is one of the settings: in one of `Folders` or the suppression file.
[[nodiscard]] bool IsSettingsFile(std::string_view relativeName);

} // namespace ProfileSettings
