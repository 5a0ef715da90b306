#pragma once

#include "hostlib/tasks/AlertMessage.h"

#include <chrono>

/// What a task's work, on its worker thread, uses to say how far it is, to raise alerts and to learn that the user
/// cancelled it.
class TaskProgress {
public:
    virtual ~TaskProgress() = default;

    /// 0 to 1; values outside are brought inside.
    virtual void SetCompletion(double fraction) = 0;
    /// The user is told on the main thread.
    virtual void RaiseAlert(AlertMessage alert) = 0;
    [[nodiscard]] virtual bool IsCancelRequested() const = 0;
    /// Waits until the task is cancelled or the time is up; answers whether it was cancelled. Work that waits for
    /// something outside uses this in place of sleeping, so that a cancel ends the wait at once.
    virtual bool WaitForCancel(std::chrono::milliseconds longest) = 0;
};
