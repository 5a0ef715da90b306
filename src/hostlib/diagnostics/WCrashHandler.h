#pragma once

#include <chrono>
#include <optional>

/// The crash reporter, as the plug-in sees it. Reports go nowhere on this system; what the reporter was told is kept,
/// so that it can be shown and tested. Any thread may call.
namespace WCrashHandler {

/// Tells the reporter that the client is alive now.
void TySetClientAppHealthyTimestamp();
/// When the client last said so, by display::Clock; empty before the first time.
[[nodiscard]] std::optional<std::chrono::system_clock::time_point> GetClientAppHealthyTimestamp();
/// Forgets it.
void ResetClientAppHealthyTimestamp();

} // namespace WCrashHandler
