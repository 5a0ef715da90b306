#pragma once

#include "hostlib/events/IEvent.h"
#include "hostlib/object_model/IZqUnknown.h"

/// Takes the events that a dispatcher offers it.
class IEventHandler : public IZqUnknown {
public:
    static constexpr ZqIID kIID{264};

    /// True when the event was handled, which ends its way down the handler stack.
    virtual bool HandleEvent(IEvent* event) = 0;

    /// Takes the keyboard focus for the widget that the handler serves (true), or gives it up when the widget, or a
    /// widget within it, holds it (false); the focus then stays with the widget's window and no widget of it. A
    /// handler that serves no widget does nothing.
    virtual void SetKeyFocus(bool /*focus*/) { }
};
