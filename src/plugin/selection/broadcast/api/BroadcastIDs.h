#pragma once

#include "hostlib/idle/IIdleTask.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "plugin/selection/broadcast/api/ISelectionIdleTaskData.h"

inline constexpr ImplementationOf<ISelectionIdleTaskData> kSelectionIdleTaskDataImpl{494};
inline constexpr ImplementationOf<IIdleTask> kSelectionIdleTaskImpl{495};

/// Set while the selection's idle task tells its news, so that observers know an attribute change from elsewhere.
inline constexpr TessarySessionDataStoreKeyType kSelectionIdleBroadcastKey{129};
