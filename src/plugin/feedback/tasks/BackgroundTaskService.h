#pragma once

#include "hostlib/object_model/Ids.h"
#include "hostlib/tasks/ITaskEventsObserver.h"
#include "plugin/feedback/tasks/api/IBGTaskAlertsDlgMgr.h"
#include "plugin/feedback/tasks/api/IBackgroundTaskAlertData.h"

#include <string_view>

class IIdleTask;
class IStartupShutdownService;

// The implementations on the background-task service object, and what they share.

inline constexpr ImplementationOf<IStartupShutdownService> kBGUIStartupShutdownImpl{91377};
inline constexpr ImplementationOf<ITaskEventsObserver> kBGUITaskObserverImpl{91388};
inline constexpr ImplementationOf<IIdleTask> kBGTaskMonitorThreadImpl{91379};
inline constexpr ImplementationOf<IBackgroundTaskAlertData> kBackgroundTaskAlertDataImpl{91387};
inline constexpr ImplementationOf<IBGTaskAlertsDlgMgr> kBGTaskAlertsDlgMgrImpl{91351};

/// Whether a task has raised alerts that the user has not looked at: the spinner shows the alert frames meanwhile.
inline constexpr ZqIID kUnseenAlertsIID{4099};
/// On the session workspace, and so kept from one run to the next: the user asked, with the alerts dialog's check box,
/// that the dialog not open by itself when an alert arrives.
inline constexpr auto kAlertsStayClosedIID = IdFromName<ZqIID>("IBGTaskAlertsStayClosed");
/// Whether the alerts dialog opens by itself when an alert arrives: until the user says otherwise, it does.
[[nodiscard]] bool ShowsAlertsAutomatically();
void SetShowAlertsAutomatically(bool show);

/// The resource folder of the panel's and the dialog's views.
inline constexpr std::string_view kBackgroundTaskResources = "feedback_tasks";
inline constexpr ResourceID kTasksPanelView{32000};
inline constexpr ResourceID kTasksPanelRowView{32100};
inline constexpr ResourceID kAlertsDialogView{33000};
inline constexpr ResourceID kAlertsDialogTaskRowView{33200};
inline constexpr ResourceID kAlertsDialogAlertRowView{33400};
