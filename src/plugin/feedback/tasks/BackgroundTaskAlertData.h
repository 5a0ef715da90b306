/*
 * Declares a store whose whole state is one vector of task nodes and a tally of failures. Counts
 * and positions of alerts are worked out from the nodes at each call, so they need no upkeep when
 * tasks come and go.
 */
#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/feedback/tasks/api/IBackgroundTaskAlertData.h"

/// The alert store: the user's tasks with their unseen alerts, announcing each task added and erased.
class BackgroundTaskAlertData final : public CZqUnknown<IBackgroundTaskAlertData> {
public:
    using CZqUnknown::CZqUnknown;

    void AddTask(const TaskInfo& task) override;
    void RemoveTaskAt(int32_t position) override;
    void TaskFinished(const TaskInfo& task) override;
    // Reads the tally that AddAlert keeps, whereas CountFailedTasks goes through the nodes and
    // leaves out those with nothing unseen.
    [[nodiscard]] bool HasFailedTasks() const override { return failedTasks_ > 0; }
    int32_t GetTasks(std::vector<BGUITaskNode>& out) const override;
    [[nodiscard]] int32_t GetTaskCount() const override { return static_cast<int32_t>(tasks_.size()); }
    int32_t GetTasksWithUnseenAlerts(std::vector<BGUITaskNode>& out) const override;
    [[nodiscard]] uint32_t CountTasksWithUnseenAlerts() const override;
    void GetTaskName(ZqString& out, uint64_t taskID) const override;
    // The pointer leads into the vector: adding or removing a task can leave it dangling, so use
    // it before the list changes. Null for an unknown ID.
    [[nodiscard]] const BGUITaskNode* LookUpTaskNode(uint64_t taskID) const override;
    [[nodiscard]] int32_t GetAlertingTaskIndex(uint64_t taskID) const override;
    void GetNthAlertingTask(BGUITaskNode& out, int32_t n) const override;
    void AddAlert(const TaskInfo& task, const AlertMessage& alert) override;
    void AcknowledgeAllAlerts() override;
    void AcknowledgeTaskAlerts(uint64_t taskID) override;
    [[nodiscard]] int32_t GetUnseenAlertCount(uint64_t taskID) const override;
    int32_t GetUnseenAlert(uint64_t taskID, int32_t n, ZqString& out) const override;
    void GetAlertText(uint64_t taskID, int32_t alertIndex, ZqString& out) const override;
    [[nodiscard]] int32_t GetUnseenAlertPosition(uint64_t taskID, int32_t alertIndex) const override;
    int32_t CountFailedTasks(int32_t& total) const override;
    [[nodiscard]] bool AllAlertingTasksFailed() const override;

private:
    [[nodiscard]] BGUITaskNode* Find(uint64_t taskID);
    /// Marks the node's alerts seen; erases it when its task has ended. Answers whether it did.
    bool Acknowledge(std::size_t position);
    // Does no range check, unlike RemoveTaskAt: the position must be that of a listed task.
    void Erase(std::size_t position);
    void UpdateDialog();

    // In the order added; an ID listed twice is found at its earlier entry.
    std::vector<BGUITaskNode> tasks_;
    uint32_t failedTasks_ = 0;
};
