#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/widgets/trees/NodeID.h"

#include <cstdint>

class IBackgroundTaskAlertData;

/// The background-task alerts dialog: a heading that sums the unseen alerts up, a tree of the tasks that have them
/// with their alerts below each, and a check box that keeps the dialog from opening by itself. Closing it, however it
/// closes, counts every alert as seen.
namespace BGAlertsDialog {

/// A node of the alert tree: the root, a task (alert index -1) or one of a task's alerts.
class BackgroundTaskAlertsNodeID final : public NodeIDClass {
public:
    static constexpr int32_t kType = 91137;
    static constexpr uint64_t kRootTask = ~uint64_t{0};

    BackgroundTaskAlertsNodeID(uint64_t taskID, int32_t alertIndex, ZqString text)
        : taskID_(taskID)
        , alertIndex_(alertIndex)
        , text_(std::move(text))
    {
    }

    [[nodiscard]] uint64_t GetTaskID() const { return taskID_; }
    [[nodiscard]] int32_t GetAlertIndex() const { return alertIndex_; }
    [[nodiscard]] const ZqString& GetText() const { return text_; }
    [[nodiscard]] bool IsRootNode() const { return taskID_ == kRootTask && alertIndex_ == -1; }
    [[nodiscard]] bool IsTaskNode() const { return !IsRootNode() && alertIndex_ == -1; }

    [[nodiscard]] int32_t GetNodeType() const override { return kType; }
    [[nodiscard]] int Compare(const NodeIDClass& other) const override;

private:
    uint64_t taskID_;
    int32_t alertIndex_;
    ZqString text_;
};

/// "3 problems were found. 1 task failed.": the heading over the tree.
[[nodiscard]] ZqString Heading(const IBackgroundTaskAlertData& store);

} // namespace BGAlertsDialog
