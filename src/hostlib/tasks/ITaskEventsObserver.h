#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/tasks/TaskInfo.h"

/// Told, on the main thread, how the task monitor's tasks go.
class ITaskEventsObserver : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90443};

    virtual void OnTaskStarted(TaskInfo task) = 0;
    /// Completed, cancelled or failed.
    virtual void OnTaskFinished(TaskInfo task) = 0;
    /// Its state changed otherwise: it began to run, or a cancel was asked for.
    virtual void OnTaskStatusChanged(TaskInfo task) = 0;
    virtual void OnTaskAlert(TaskInfo task, const AlertMessage& alert) = 0;
};
