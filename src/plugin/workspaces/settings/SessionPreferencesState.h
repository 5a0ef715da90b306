#pragma once

#include <optional>
#include <string>

/// The stored form of the session workspace's interface preferences, as the session file keeps it, so that settings
/// files carry them byte for byte.
namespace SessionPreferencesState {

/// What the host names the session file in a profile.
inline constexpr char kSessionFileName[] = "Session.tydb";

/// None when there is no session workspace.
[[nodiscard]] std::optional<std::string> Capture();
/// Whether a stored form is one that `Restore` takes: the record has a fixed length.
[[nodiscard]] bool IsValid(const std::string& state);
/// Applies a stored form to the session workspace; false, with nothing changed, when it is damaged.
[[nodiscard]] bool Restore(std::string state);

} // namespace SessionPreferencesState
