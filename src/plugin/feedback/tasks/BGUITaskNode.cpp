/*
 * Keeps a window, from firstUnseen up to but excluding alertCount, over the alert list that the
 * task itself holds. Recording an alert moves the end, marking them seen moves the start up to it,
 * and the readers copy out what lies between. A start of -1 means that nothing was recorded or
 * marked yet.
 */
#include "plugin/feedback/tasks/api/BGUITaskNode.h"

#include "platform/lumo/core/Assertions.h"

void BGUITaskNode::RecordAlert(const AlertMessage& alert)
{
    if (firstUnseen == -1)
        firstUnseen = 0;
    // Counts what the task holds now, so the alert must already be in its list.
    alertCount = static_cast<int32_t>(task.GetAlertMessages().size());
    if (alert.kind == AlertMessage::kFailure)
        ++failureAlerts;
}

int32_t BGUITaskNode::UnseenAlertCount() const
{
    return firstUnseen == -1 ? 0 : alertCount - firstUnseen;
}

int32_t BGUITaskNode::GetUnseenAlerts(std::vector<AlertMessage>& out) const
{
    const int32_t unseen = UnseenAlertCount();
    if (unseen <= 0)
        return 0;
    const auto alerts = task.GetAlertMessages();
    // The window never reaches past what the task holds, whatever was recorded.
    if (std::size_t(alertCount) > alerts.size()) {
        ASSERT_FAIL("BGUI:Trying to show alerts that do not exist!");
        return 0;
    }
    // Appends, leaving what the caller already had in `out`.
    out.insert(out.end(), alerts.begin() + firstUnseen, alerts.begin() + alertCount);
    return unseen;
}

AlertMessage BGUITaskNode::GetUnseenAlertAt(int32_t n) const
{
    const int32_t index = AbsoluteAlertIndex(n);
    const auto alerts = task.GetAlertMessages();
    if (index < 0 || std::size_t(index) >= alerts.size())
        return {};
    return alerts[std::size_t(index)];
}

int32_t BGUITaskNode::AbsoluteAlertIndex(int32_t n) const
{
    if (firstUnseen < 0 || n < 0)
        return -1;
    // With 3 alerts seen and 5 recorded, n = 1 gives index 4 and n = 2 gives -1.
    const int32_t index = firstUnseen + n;
    return index < alertCount ? index : -1;
}

void BGUITaskNode::MarkAlertsSeen()
{
    if (firstUnseen > alertCount)
        ASSERT_FAIL("BGUI:Trying to remove alerts that are not in queue");
    // Not -1, which would make the next RecordAlert show the old alerts again.
    firstUnseen = alertCount;
}
