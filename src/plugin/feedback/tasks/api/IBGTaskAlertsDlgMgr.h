#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/tasks/TaskInfo.h"

/// Opens, refreshes and closes the background-task alerts dialog, and starts and stops the activity spinner. On the
/// background-task service object.
class IBGTaskAlertsDlgMgr : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91212};

    /// The dialog has closed: every alert counts as seen.
    virtual void DialogClosed() = 0;
    virtual void ShowAlerts(const TaskInfo& task) = 0;
    /// Tells listeners to refresh; when no alert is left unseen, closes the dialog and, with no task left, stops the
    /// spinner.
    virtual void UpdateAlerts() = 0;
    virtual void StartActivityAnimation() = 0;
    virtual void StopActivityAnimation() = 0;
};
