#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/tasks/IBackgroundWorkUtils.h"

#include <cstdint>

// The background-task service object and the numbers that its listeners share.

/// The one object that carries the task observer, the monitor, the alert store and the alerts dialog's manager.
inline constexpr ClassID kBackgroundTaskServiceBoss{91254};
inline constexpr ServiceID kBackgroundTaskService{263};

/// On the session workspace's subject under `kBackgroundTaskRefreshProtocol`: rows and dialogs refresh.
inline constexpr ClassID kBackgroundTaskRefreshMessage{91270};
/// On the session's own subject: the open alerts dialog refreshes.
inline constexpr ZqIID kBackgroundTaskAlertsDialogProtocol{91213};
/// The alert store's list changed, on the session workspace's subject.
inline constexpr ZqIID kBackgroundTaskListProtocol{91208};
inline constexpr ClassID kBackgroundTaskAddedMessage{91272};
inline constexpr ClassID kBackgroundTaskErasedMessage{91273};

/// The tasks panel, by its widget and the action that shows it.
inline constexpr WidgetID kBackgroundTasksPanelWidget{91382};
inline constexpr ActionID kBackgroundTasksPanelAction{91382};

/// The cursor over the application bar's background-activity indicator while a click would open the tasks panel: an
/// object of this class, whose `IBooleanValue` says whether it shows its cursor.
inline constexpr ClassID kBGTaskSpinIconCursorProviderBoss{91299};
inline constexpr std::int32_t kBGTaskSpinIconCursor = 423;
