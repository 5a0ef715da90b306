#pragma once

// What the application announces on its subject when the front layout view's display options or screen mode change,
// whichever way they were changed, so that the controls that show them can follow.

#include "hostlib/object_model/Ids.h"

inline constexpr auto kViewModeChangedMessage = IdFromName<ClassID>("ViewModeChangedMessage");
/// The protocol of the application's own changes.
inline constexpr ZqIID kViewModeProtocol{259};
