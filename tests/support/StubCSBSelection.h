#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ICSBSelection.h"

/// A concrete selection that is always enabled, has nothing pending and does nothing it is asked: a test gives its boss
/// the suites that say what is selected, and overrides only what its selection must do besides.
class StubCSBSelection : public CZqUnknown<ICSBSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void Shutdown() override { }
    bool NotifyPending(const IdleInterruption*) override { return true; }
    void DeselectAll() override { }
    void SelectAll(const IZqUnknown*) override { }
    [[nodiscard]] bool IsEnabled() const override { return true; }
    void AfterUndoRedo() override { }
    void RequestNotification(int32_t) override { AskToNotifyAtIdle(*this); }
};
