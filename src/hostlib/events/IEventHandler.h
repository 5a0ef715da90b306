#pragma once

#include "hostlib/events/IEvent.h"
#include "hostlib/object_model/IZqUnknown.h"

/// Takes the events that a dispatcher offers it.
class IEventHandler : public IZqUnknown {
public:
    static constexpr ZqIID kIID{264};

    /// True when the event was handled, which ends its way down the handler stack.
    virtual bool HandleEvent(IEvent* event) = 0;
};
