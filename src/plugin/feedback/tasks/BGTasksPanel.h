#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/NodeID.h"
#include "plugin/feedback/tasks/api/BGUITaskNode.h"

#include <string>

class IControlView;
class IBackgroundTaskAlertData;

/// The background-tasks panel: one row for each task of the alert store, filled again once a second while the monitor
/// runs, with a cancel button for a running task and the alerts of a finished one below the list.
namespace BGTasksPanel {

/// What a task's row shows.
struct RowLook {
    ZqString name;
    ZqString document;
    /// Hundredths of a percent, 0 to 10000.
    int32_t progress = 0;
    bool showProgress = false;
    /// Shown in place of the progress; empty for none.
    ZqString state;
    bool showCancel = false;
    bool enableCancel = false;
};

/// The look of a listed task's row as its task stands now.
[[nodiscard]] RowLook LookOf(const BGUITaskNode& node);

/// The unseen alerts of a finished task, run together; empty for a task still under way.
[[nodiscard]] ZqString AlertTextOf(const BGUITaskNode& node);

/// A view of this folder's resources, with the bosses that its controls name, at the size its content asks for and
/// at least `minimumWidth` wide.
[[nodiscard]] InterfacePtr<IControlView> LoadView(ResourceID resource, double minimumWidth = 0);

/// The store of the session's background-task service object; empty when there is none.
[[nodiscard]] InterfacePtr<IBackgroundTaskAlertData> GetBackgroundTaskStore();

} // namespace BGTasksPanel
