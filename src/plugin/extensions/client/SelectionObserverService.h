#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/selection/ISelectionSessionService.h"

#include <utility>

/// The session's service that runs a selection observer from the application's start until it quits: the observer is
/// made on the first start, on the boss that `Observer::kBoss` names, attached on each start and detached on each stop.
template <class Observer>
class SelectionObserverService final : public CZqUnknown<ISelectionSessionService> {
public:
    using CZqUnknown::CZqUnknown;

    void Start() override
    {
        if (!observer_)
            observer_ = CreateObject<IObserver>(Observer::kBoss, IObserver::kIID);
        if (!observer_ || std::exchange(running_, true))
            return;
        observer_->AutoAttach();
    }

    void Stop() override
    {
        if (observer_ && std::exchange(running_, false))
            observer_->AutoDetach();
    }

private:
    InterfacePtr<IObserver> observer_;
    bool running_ = false;
};
