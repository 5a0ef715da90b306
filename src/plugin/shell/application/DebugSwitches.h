#pragma once

/// The two values that the framework's debug database holds for its switches: the first turns one on.
inline constexpr bool kDebugSwitchOn = true;
inline constexpr bool kDebugSwitchOff = false;
