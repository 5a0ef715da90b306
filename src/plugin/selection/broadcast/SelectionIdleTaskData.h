#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/selection/broadcast/api/ISelectionIdleTaskData.h"

#include <memory>

class IDataBase;
class SelectionAttrChangedInvalHandler;

/// The attribute changes of one concrete selection, or of the default one, waiting for the idle broadcast. While
/// its database keeps an undo history, the changes that a command posts become part of the command's undo.
class SelectionIdleTaskData final : public CZqUnknown<ISelectionIdleTaskData> {
public:
    explicit SelectionIdleTaskData(IZqUnknown* boss);
    ~SelectionIdleTaskData() override;

    void Startup() override;
    void Shutdown() override;
    [[nodiscard]] SuiteBroadcastDataList* GetSelAttrBroadcastData() override { return pending_.get(); }
    [[nodiscard]] SuiteBroadcastDataList* GetSecondaryBroadcastData() override { return secondary_.get(); }

    void SetPendingFlag1(bool pending) override { pendingFlag1_ = pending; }
    [[nodiscard]] bool GetPendingFlag1() const override { return pendingFlag1_; }
    void ClearPendingFlag1() override { pendingFlag1_ = false; }
    void SetPendingFlag2(bool pending) override;
    [[nodiscard]] bool GetPendingFlag2() const override { return pendingFlag2_; }
    void ClearPendingFlag2() override { pendingFlag2_ = false; }

    void RequestBroadcast() override;
    void RefreshNotification() override;
    [[nodiscard]] bool IsEmpty() const override;
    void Clear() override;
    const SuiteBroadcastDataList& BeginBroadcast() override;
    void EndBroadcast() override;

    /// What was posted before a command began is broadcast as it stands, not recorded as the command's.
    void MergePendingIntoCumulative();
    /// A concrete selection that holds a selection is asked to notify for its second pending flag.
    void RequestFlag2Notification() const;
    [[nodiscard]] SelectionAttrChangedInvalHandler* GetInvalHandler() const { return invalHandler_.get(); }

private:
    [[nodiscard]] IDataBase* FindDataBase() const;
    void DetachInvalHandler();
    /// Why a concrete selection is asked to notify: its `RequestNotification` mode.
    enum NotificationMode : int32_t { kRefresh = 0, kPostedChanges = 1, kSecondFlag = 2 };
    /// Asks the concrete selection of the boss to notify at idle time, for `mode`; the default selection has one
    /// request for every reason.
    void RequestNotification(int32_t mode) const;
    [[nodiscard]] bool IsEnabledCSB() const;

    std::unique_ptr<SuiteBroadcastDataList> pending_;
    std::unique_ptr<SuiteBroadcastDataList> cumulative_;
    std::unique_ptr<SuiteBroadcastDataList> secondary_;
    bool pendingFlag1_ = false;
    bool pendingFlag2_ = false;
    IDataBase* dataBase_ = nullptr;
    std::unique_ptr<SelectionAttrChangedInvalHandler> invalHandler_;
    bool broadcasting_ = false;
};
