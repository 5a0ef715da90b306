#pragma once

#include "hostlib/events/IEventHandler.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The base of a widget's own event handler: each mouse event and each key that reaches the widget goes to the
/// operation of its kind, whose answer says whether the widget's node (and, for a key, the widgets that hold it)
/// should see it too. The handler sits on the widget's boss, from
/// which it queries whatever else it needs.
class LmControlEventHandler : public CZqUnknown<IEventHandler> {
public:
    using CZqUnknown::CZqUnknown;

    bool HandleEvent(IEvent* event) override
    {
        if (!event)
            return false;
        switch (event->GetType()) {
        case EventType::kLButtonDn:
            return LButtonDn(event);
        case EventType::kLButtonUp:
            return LButtonUp(event);
        case EventType::kRButtonDn:
            return RButtonDn(event);
        case EventType::kRButtonUp:
            return RButtonUp(event);
        case EventType::kMouseMove:
            return MouseMove(event);
        case EventType::kKeyDown:
            return KeyDown(event);
        default:
            return false;
        }
    }

    virtual bool LButtonDn(IEvent*) { return false; }
    virtual bool LButtonUp(IEvent*) { return false; }
    virtual bool RButtonDn(IEvent*) { return false; }
    virtual bool RButtonUp(IEvent*) { return false; }
    virtual bool MouseMove(IEvent*) { return false; }
    virtual bool KeyDown(IEvent*) { return false; }
};
