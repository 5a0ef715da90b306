#pragma once

#include "hostlib/tasks/AlertMessage.h"
#include "hostlib/tasks/AsyncWorkPacketJobSpec.h"

#include <cstdint>
#include <memory>
#include <vector>

/// Where a background task stands. The numbers are those that observers and stored records use.
enum class TaskState : int32_t {
    kQueued = 0,
    kRunning = 1,
    /// Running again after a wait.
    kResumed = 2,
    kCompleted = 3,
    kCancelling = 4,
    kCancelled = 5,
    kWaiting = 6,
    kFailed = 7,
};

[[nodiscard]] constexpr bool IsFinishedState(TaskState state)
{
    return state == TaskState::kCompleted || state == TaskState::kCancelled || state == TaskState::kFailed;
}

/// How a task ended: `kSuccess` unless its work answered an error.
struct TaskExitErrorStateInfo {
    ErrorCode code = kSuccess;
};

namespace task_detail {
struct TaskRecord;
} // namespace task_detail

/// A copyable handle of one background task of the task monitor. Every reading is of the task as it is now; a handle
/// made without a task is not valid and reads as a queued task without a name.
class TaskInfo {
public:
    TaskInfo() = default;
    explicit TaskInfo(std::shared_ptr<task_detail::TaskRecord> record);

    [[nodiscard]] bool IsValid() const { return record_ != nullptr; }
    /// 0 for a handle that is not valid; tasks count from 1.
    [[nodiscard]] uint64_t GetTaskID() const;
    [[nodiscard]] const AsyncWorkPacketJobSpec& GetJobSpec() const;
    [[nodiscard]] TaskState GetCurrentState() const;
    /// In the order raised.
    [[nodiscard]] std::vector<AlertMessage> GetAlertMessages() const;
    /// 0 to 1.
    [[nodiscard]] double GetTaskCompletionPercentage() const;
    [[nodiscard]] TaskExitErrorStateInfo GetTaskExitErrorStateInfo() const;

    friend bool operator==(const TaskInfo& a, const TaskInfo& b) { return a.GetTaskID() == b.GetTaskID(); }

private:
    friend class TaskMonitor;
    std::shared_ptr<task_detail::TaskRecord> record_;
};
