#pragma once

#include "hostlib/events/IEvent.h"
#include "hostlib/object_model/IZqUnknown.h"

/// Sees the events of the types it watches before any handler does, and cannot stop them.
class IEventWatcher : public IZqUnknown {
public:
    static constexpr ZqIID kIID{499};

    /// Answers the types that it still wants to see; an empty list ends its watch.
    virtual EventTypeList WatchEvent(IEvent* event) = 0;
};
