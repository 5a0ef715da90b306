/*
 * Keeps the background tasks in one vector and tracks which of their alerts are still unseen. A
 * task enters through AddTask, gathers alerts through AddAlert and leaves through TaskFinished if
 * nothing is unseen, or else through Acknowledge once its state is a finished one. Both of these
 * exits use Erase, which announces the change on the workspace's subject. The public acknowledging
 * calls end by having the dialog manager update.
 */
#include "plugin/feedback/tasks/BackgroundTaskAlertData.h"

#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/feedback/tasks/api/BackgroundTaskIds.h"
#include "plugin/feedback/tasks/api/IBGTaskAlertsDlgMgr.h"

#include <algorithm>
#include <string>

namespace {

void AnnounceListChange(ClassID change)
{
    if (const auto subject = FromWorkspace<ISubject>())
        subject->Change(change, kBackgroundTaskListProtocol);
}

bool HasUnseen(const BGUITaskNode& node)
{
    return node.UnseenAlertCount() > 0;
}

} // namespace

BGUITaskNode* BackgroundTaskAlertData::Find(uint64_t taskID)
{
    const auto found =
        std::ranges::find(tasks_, taskID, [](const BGUITaskNode& node) { return node.task.GetTaskID(); });
    return found != tasks_.end() ? &*found : nullptr;
}

const BGUITaskNode* BackgroundTaskAlertData::LookUpTaskNode(uint64_t taskID) const
{
    return const_cast<BackgroundTaskAlertData*>(this)->Find(taskID);
}

void BackgroundTaskAlertData::AddTask(const TaskInfo& task)
{
    // With 100 tasks listed, a further one is neither stored nor announced, and an alert for its
    // ID then finds no node.
    if (GetTaskCount() >= kMostTasks)
        return;
    tasks_.push_back({.task = task});
    AnnounceListChange(kBackgroundTaskAddedMessage);
}

void BackgroundTaskAlertData::RemoveTaskAt(int32_t position)
{
    if (position >= 0 && position < GetTaskCount())
        tasks_.erase(tasks_.begin() + position);
}

void BackgroundTaskAlertData::Erase(std::size_t position)
{
    // The list changes before the announcement, so a listener that reads the store sees the
    // shorter list.
    tasks_.erase(tasks_.begin() + std::ptrdiff_t(position));
    AnnounceListChange(kBackgroundTaskErasedMessage);
}

void BackgroundTaskAlertData::TaskFinished(const TaskInfo& task)
{
    const auto found =
        std::ranges::find(tasks_, task.GetTaskID(), [](const BGUITaskNode& node) { return node.task.GetTaskID(); });
    // A task with unseen alerts stays listed so that they can still be read; Acknowledge erases it
    // afterwards.
    if (found != tasks_.end() && !HasUnseen(*found))
        Erase(std::size_t(found - tasks_.begin()));
}

int32_t BackgroundTaskAlertData::GetTasks(std::vector<BGUITaskNode>& out) const
{
    out = tasks_;
    return GetTaskCount();
}

int32_t BackgroundTaskAlertData::GetTasksWithUnseenAlerts(std::vector<BGUITaskNode>& out) const
{
    out.clear();
    std::ranges::copy_if(tasks_, std::back_inserter(out), HasUnseen);
    return static_cast<int32_t>(out.size());
}

uint32_t BackgroundTaskAlertData::CountTasksWithUnseenAlerts() const
{
    return static_cast<uint32_t>(std::ranges::count_if(tasks_, HasUnseen));
}

void BackgroundTaskAlertData::GetTaskName(ZqString& out, uint64_t taskID) const
{
    const BGUITaskNode* node = LookUpTaskNode(taskID);
    out = node ? node->task.GetJobSpec().name : ZqString();
}

int32_t BackgroundTaskAlertData::GetAlertingTaskIndex(uint64_t taskID) const
{
    // Counts alerting tasks only: if A has nothing unseen but B and C do, C gets 1, not 2. Asking
    // for A fails with -1, like an unknown ID.
    int32_t index = 0;
    for (const BGUITaskNode& node : tasks_) {
        if (!HasUnseen(node))
            continue;
        if (node.task.GetTaskID() == taskID)
            return index;
        ++index;
    }
    ASSERT_FAIL("Task list size is less than the child number to be made");
    return -1;
}

void BackgroundTaskAlertData::GetNthAlertingTask(BGUITaskNode& out, int32_t n) const
{
    int32_t index = 0;
    for (const BGUITaskNode& node : tasks_) {
        // The && steps index only for alerting tasks, so n counts as GetAlertingTaskIndex does;
        // past the last one, out keeps its old value.
        if (HasUnseen(node) && index++ == n) {
            out = node;
            return;
        }
    }
    ASSERT_FAIL("Task list size is less than the child number to be made");
}

void BackgroundTaskAlertData::AddAlert(const TaskInfo& task, const AlertMessage& alert)
{
    BGUITaskNode* node = Find(task.GetTaskID());
    if (!node) {
        const std::string message =
            "Task with id " + std::to_string(task.GetTaskID()) + ", does not exist.Adding alert to it!!!";
        ASSERT_FAIL(message.c_str());
        return;
    }
    // Tested before the alert is recorded: only a failure that finds failureAlerts at 0 raises the
    // tally.
    if (node->failureAlerts == 0 && alert.kind == AlertMessage::kFailure)
        ++failedTasks_;
    node->RecordAlert(alert);
}

bool BackgroundTaskAlertData::Acknowledge(std::size_t position)
{
    tasks_[position].MarkAlertsSeen();
    if (!IsFinishedState(tasks_[position].task.GetCurrentState()))
        return false;
    Erase(position);
    return true;
}

void BackgroundTaskAlertData::UpdateDialog()
{
    if (const InterfacePtr<IBGTaskAlertsDlgMgr> dialogs{this})
        dialogs->UpdateAlerts();
}

void BackgroundTaskAlertData::AcknowledgeAllAlerts()
{
    // Erasing moves the next task into the same position, so only a kept task advances it. With A
    // ended, B running and C ended, A goes, B stays at 0, C goes from 1, and the loop ends.
    for (std::size_t position = 0; position < tasks_.size();) {
        if (!Acknowledge(position))
            ++position;
    }
    UpdateDialog();
}

void BackgroundTaskAlertData::AcknowledgeTaskAlerts(uint64_t taskID)
{
    // The vector is contiguous, so pointer minus data() is the position. Acknowledge may erase the
    // node, so it is not used afterwards.
    if (const BGUITaskNode* node = Find(taskID))
        Acknowledge(std::size_t(node - tasks_.data()));
    UpdateDialog();
}

int32_t BackgroundTaskAlertData::GetUnseenAlertCount(uint64_t taskID) const
{
    const BGUITaskNode* node = LookUpTaskNode(taskID);
    return node ? node->UnseenAlertCount() : 0;
}

int32_t BackgroundTaskAlertData::GetUnseenAlert(uint64_t taskID, int32_t n, ZqString& out) const
{
    const BGUITaskNode* node = LookUpTaskNode(taskID);
    if (!node) {
        ASSERT_FAIL("Task list size is less than the child number to be made");
        return -1;
    }
    // On -1 there is no such unseen alert and out stays as it was; any other result suits
    // GetAlertText's alertIndex.
    const int32_t index = node->AbsoluteAlertIndex(n);
    if (index >= 0)
        out = node->GetUnseenAlertAt(n).message;
    return index;
}

void BackgroundTaskAlertData::GetAlertText(uint64_t taskID, int32_t alertIndex, ZqString& out) const
{
    const BGUITaskNode* node = LookUpTaskNode(taskID);
    if (!node) {
        ASSERT_FAIL("Task list size is less than the child number to be made");
        return;
    }
    if (alertIndex == -1) {
        ASSERT_FAIL("Alert does not exist for the task");
        return;
    }
    const auto alerts = node->task.GetAlertMessages();
    // Covers all the task's messages, seen ones included; an index past them leaves out unchanged,
    // with no assertion.
    if (alertIndex >= 0 && std::size_t(alertIndex) < alerts.size())
        out = alerts[std::size_t(alertIndex)].message;
}

int32_t BackgroundTaskAlertData::GetUnseenAlertPosition(uint64_t taskID, int32_t alertIndex) const
{
    const BGUITaskNode* node = LookUpTaskNode(taskID);
    if (!node || alertIndex >= node->alertCount)
        return -1;
    // With firstUnseen at 3, index 5 gives position 2; an alert already seen gives a negative
    // number, as index 2 gives -1.
    return alertIndex - node->firstUnseen;
}

int32_t BackgroundTaskAlertData::CountFailedTasks(int32_t& total) const
{
    total = 0;
    int32_t failed = 0;
    for (const BGUITaskNode& node : tasks_) {
        total += node.UnseenAlertCount();
        // One task with 2 unseen alerts and a failure, and another with 3 and no failure, make
        // total 5 and the answer 1.
        if (HasUnseen(node) && node.failureAlerts > 0)
            ++failed;
    }
    return failed;
}

bool BackgroundTaskAlertData::AllAlertingTasksFailed() const
{
    // Goes by the task's state, not by failureAlerts, and holds when no task is alerting, as with
    // an empty list.
    return std::ranges::all_of(tasks_, [](const BGUITaskNode& node) {
        return !HasUnseen(node) || node.task.GetCurrentState() == TaskState::kFailed;
    });
}
