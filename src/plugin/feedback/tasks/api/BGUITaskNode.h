#pragma once

#include "hostlib/tasks/TaskInfo.h"

/// One task that the alert store lists, with the window of its alerts that the user has not seen: the alerts
/// `firstUnseen` .. `alertCount` - 1 of the task's messages. The texts stay with the task.
struct BGUITaskNode {
    int32_t failureAlerts = 0;
    /// -1 until the first alert arrives.
    int32_t firstUnseen = -1;
    /// The task's number of alerts when its last alert arrived.
    int32_t alertCount = 0;
    TaskInfo task;

    void RecordAlert(const AlertMessage& alert);
    [[nodiscard]] int32_t UnseenAlertCount() const;
    /// Appends the unseen alerts; answers how many.
    int32_t GetUnseenAlerts(std::vector<AlertMessage>& out) const;
    [[nodiscard]] AlertMessage GetUnseenAlertAt(int32_t n) const;
    /// The index among all the task's alerts of its n-th unseen one; -1 past them.
    [[nodiscard]] int32_t AbsoluteAlertIndex(int32_t n) const;
    void MarkAlertsSeen();
};
