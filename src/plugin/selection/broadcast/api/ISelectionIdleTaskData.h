#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/selection/SelectionMessage.h"

/// On a concrete selection's boss, or the default one's: the attribute changes posted since the last broadcast, and
/// those that the running broadcast sends. Changes are told at idle time, so that a burst of them is told once.
class ISelectionIdleTaskData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{483};

    /// Makes the lists and starts following the undo of the selection's database.
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;

    /// The changes posted since the last broadcast, for a poster to add to; null outside `Startup` and `Shutdown`.
    [[nodiscard]] virtual SuiteBroadcastDataList* GetSelAttrBroadcastData() = 0;
    [[nodiscard]] virtual SuiteBroadcastDataList* GetSecondaryBroadcastData() = 0;

    virtual void SetPendingFlag1(bool pending) = 0;
    [[nodiscard]] virtual bool GetPendingFlag1() const = 0;
    virtual void ClearPendingFlag1() = 0;
    virtual void SetPendingFlag2(bool pending) = 0;
    [[nodiscard]] virtual bool GetPendingFlag2() const = 0;
    virtual void ClearPendingFlag2() = 0;

    /// A poster is about to add changes: they join the running command's undo, and the selection asks to notify.
    virtual void RequestBroadcast() = 0;
    virtual void RefreshNotification() = 0;
    [[nodiscard]] virtual bool IsEmpty() const = 0;
    virtual void Clear() = 0;

    /// Moves what is pending into what is broadcast, and answers the latter.
    virtual const SuiteBroadcastDataList& BeginBroadcast() = 0;
    /// Forgets what was broadcast; what was posted meanwhile for other suites stays pending.
    virtual void EndBroadcast() = 0;
};
