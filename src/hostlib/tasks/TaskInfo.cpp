#include "hostlib/tasks/TaskInfo.h"

#include "hostlib/tasks/TaskRecord.h"

#include "platform/display/clock/Clock.h"

#include <algorithm>

namespace task_detail {

void TaskRecord::SetCompletion(double fraction)
{
    completion = std::clamp(fraction, 0.0, 1.0);
}

void TaskRecord::RaiseAlert(AlertMessage alert)
{
    {
        const std::lock_guard lock(mutex);
        alerts.push_back(alert);
    }
    if (onAlert)
        onAlert(alert);
}

bool TaskRecord::IsCancelRequested() const
{
    const std::lock_guard lock(mutex);
    return cancelRequested;
}

bool TaskRecord::WaitForCancel(std::chrono::milliseconds longest)
{
    if (IsCancelRequested())
        return true;
    // On the program's clock, so that a paced task keeps step with virtual time as the rest of the program does. Only
    // the work calls this, while its worker holds the clock for it.
    return !pace->SleepFor(longest, cancelled.get_token());
}

} // namespace task_detail

namespace {

const AsyncWorkPacketJobSpec kNoSpec;

} // namespace

TaskInfo::TaskInfo(std::shared_ptr<task_detail::TaskRecord> record)
    : record_(std::move(record))
{
}

uint64_t TaskInfo::GetTaskID() const
{
    return record_ ? record_->id : 0;
}

const AsyncWorkPacketJobSpec& TaskInfo::GetJobSpec() const
{
    return record_ ? record_->spec : kNoSpec;
}

TaskState TaskInfo::GetCurrentState() const
{
    if (!record_)
        return TaskState::kQueued;
    const std::lock_guard lock(record_->mutex);
    return record_->state;
}

std::vector<AlertMessage> TaskInfo::GetAlertMessages() const
{
    if (!record_)
        return {};
    const std::lock_guard lock(record_->mutex);
    return record_->alerts;
}

double TaskInfo::GetTaskCompletionPercentage() const
{
    return record_ ? record_->completion.load() : 0.0;
}

TaskExitErrorStateInfo TaskInfo::GetTaskExitErrorStateInfo() const
{
    if (!record_)
        return {};
    const std::lock_guard lock(record_->mutex);
    return record_->exit;
}
