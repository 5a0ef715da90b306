#pragma once

#include "hostlib/object_model/Ids.h"

/// Copies all five scaling preferences from its `IUIScalingPrefs` data to the session workspace's.
inline constexpr ClassID kSetUIScalingPrefsCmd{91342};
/// Copies both touch-workspace preferences from its `ITouchWorkspacePrefs` data to the session workspace's.
inline constexpr ClassID kSetTouchWorkspacePrefsCmd{91316};
