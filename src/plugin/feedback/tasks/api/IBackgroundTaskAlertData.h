#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "plugin/feedback/tasks/api/BGUITaskNode.h"

/// The user's background tasks, in the order they started, each listed until it has ended and its alerts have been
/// seen. On the background-task service object.
class IBackgroundTaskAlertData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91208};
    static constexpr int32_t kMostTasks = 100;

    virtual void AddTask(const TaskInfo& task) = 0;
    virtual void RemoveTaskAt(int32_t position) = 0;
    /// Erases the task unless it still has unseen alerts.
    virtual void TaskFinished(const TaskInfo& task) = 0;
    [[nodiscard]] virtual bool HasFailedTasks() const = 0;
    virtual int32_t GetTasks(std::vector<BGUITaskNode>& out) const = 0;
    [[nodiscard]] virtual int32_t GetTaskCount() const = 0;
    virtual int32_t GetTasksWithUnseenAlerts(std::vector<BGUITaskNode>& out) const = 0;
    [[nodiscard]] virtual uint32_t CountTasksWithUnseenAlerts() const = 0;
    virtual void GetTaskName(ZqString& out, uint64_t taskID) const = 0;
    [[nodiscard]] virtual const BGUITaskNode* LookUpTaskNode(uint64_t taskID) const = 0;
    [[nodiscard]] virtual int32_t GetAlertingTaskIndex(uint64_t taskID) const = 0;
    virtual void GetNthAlertingTask(BGUITaskNode& out, int32_t n) const = 0;
    virtual void AddAlert(const TaskInfo& task, const AlertMessage& alert) = 0;
    /// Marks every alert seen and erases the tasks that have ended; then the dialog manager updates.
    virtual void AcknowledgeAllAlerts() = 0;
    virtual void AcknowledgeTaskAlerts(uint64_t taskID) = 0;
    [[nodiscard]] virtual int32_t GetUnseenAlertCount(uint64_t taskID) const = 0;
    /// Answers the alert's index among all the task's alerts, or -1.
    virtual int32_t GetUnseenAlert(uint64_t taskID, int32_t n, ZqString& out) const = 0;
    virtual void GetAlertText(uint64_t taskID, int32_t alertIndex, ZqString& out) const = 0;
    [[nodiscard]] virtual int32_t GetUnseenAlertPosition(uint64_t taskID, int32_t alertIndex) const = 0;
    /// `total` is the number of unseen alerts; the answer the number of tasks with unseen alerts and a failure.
    virtual int32_t CountFailedTasks(int32_t& total) const = 0;
    [[nodiscard]] virtual bool AllAlertingTasksFailed() const = 0;
};
