#pragma once

#include "hostlib/object_model/Ids.h"

// Where the usage logging of page-item actions lives on the session.

/// The idle task that sends the counts.
inline constexpr ZqIID kUsageLoggingIdleTaskIID{91251};
/// A boolean: the next idle run sends everything at once.
inline constexpr ZqIID kUsageFlushEverythingIID{91253};
/// An object reference: nothing (`kInvalidUIDRef`), a document (its database, no UID) or an item to send next.
inline constexpr ZqIID kUsageFlushTargetIID{91252};
