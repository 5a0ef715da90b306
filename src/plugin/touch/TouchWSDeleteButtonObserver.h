#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/ActiveSelectionObserver.h"

// Enables the touch tool bar's delete entries while what is selected can be cleared.

/// On the session, under `kTouchWSDeleteButtonObserverIID`; attached while the touch workspace is.
inline constexpr ImplementationOf<IObserver> kTouchWSDeleteButtonObserverImpl{91169};

class TouchWSDeleteButtonObserver final : public ActiveSelectionObserver {
public:
    using ActiveSelectionObserver::ActiveSelectionObserver;

    void AutoAttach() override;
    void AutoDetach() override;

protected:
    void HandleSelectionChanged(const SelectionMessage* message) override;
    void HandleSelectionAttributeChanged(const SelectionMessage*) override { }
};
