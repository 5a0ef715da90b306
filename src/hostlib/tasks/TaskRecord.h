#pragma once

#include "hostlib/tasks/TaskInfo.h"
#include "hostlib/tasks/TaskProgress.h"
#include "platform/display/clock/Clock.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>

namespace task_detail {

/// One task as the monitor keeps it. Its spec never changes once started; the rest is guarded by its lock, since the
/// worker writes what the main thread reads.
struct TaskRecord final : TaskProgress {
    using AlertSink = std::function<void(const AlertMessage&)>;

    TaskRecord(uint64_t taskID, AsyncWorkPacketJobSpec jobSpec)
        : id(taskID)
        , spec(std::move(jobSpec))
    {
    }

    void SetCompletion(double fraction) override;
    void RaiseAlert(AlertMessage alert) override;
    [[nodiscard]] bool IsCancelRequested() const override;
    bool WaitForCancel(std::chrono::milliseconds longest) override;

    const uint64_t id;
    const AsyncWorkPacketJobSpec spec;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    TaskState state = TaskState::kQueued;
    bool cancelRequested = false;
    /// Stopped with the cancel, so that a worker waiting on the program's clock wakes at once.
    std::stop_source cancelled;
    /// The end has been handed to the main thread: what waits for the task may go on.
    bool ended = false;
    std::vector<AlertMessage> alerts;
    TaskExitErrorStateInfo exit;
    std::atomic<double> completion = 0;
    /// Set by the monitor before the work runs.
    AlertSink onAlert;
    /// While a worker has the task, or one is free to take it, the task counts as awake on the program's clock except
    /// while its work waits on it: virtual time waits for the task to be taken up and for its work between its waits,
    /// so that a paced task keeps step with it. A task queued behind busy workers holds no time back. Guarded by the
    /// monitor's lock until a worker has taken the task, and then that worker's alone.
    std::optional<display::ClockSleeper> pace;
};

} // namespace task_detail
