#pragma once

#include "hostlib/observers/CObserver.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"

/// The base of an observer of a check box or a radio button on its own boss: it attaches to the widget's tri-state
/// data and hands each change of state to `StateChanged`. A derived observer that watches another widget, as a row's
/// observer its row's check box, says which in `ObservedWidget`.
class CTriStateControlDataObserver : public CObserver {
public:
    using CObserver::CObserver;

    void AutoAttach() override;
    void AutoDetach() override;
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

protected:
    /// `change` is `kTrueStateMessage` when the control became selected, `kFalseStateMessage` otherwise.
    virtual void StateChanged(ClassID change, ITriStateControlData& data) = 0;
    /// The widget whose state is observed: the boss's own by default.
    [[nodiscard]] virtual InterfacePtr<ITriStateControlData> ObservedWidget() const;

private:
    bool attached_ = false;
};
