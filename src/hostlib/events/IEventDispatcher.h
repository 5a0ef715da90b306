#pragma once

#include "hostlib/events/IEvent.h"
#include "hostlib/object_model/IZqUnknown.h"

class IEventHandler;
class IEventWatcher;

/// How far an event has come when it is handed to the dispatcher.
enum class EventDispatchState : std::int32_t { kNotHandled = 0, kHandled = 1 };

/// The application's event dispatcher: a stack of handlers that are offered each event in turn, the top first, and
/// watchers that see the event types they asked for. Main thread only.
class IEventDispatcher : public IZqUnknown {
public:
    static constexpr ZqIID kIID{266};

    /// The handler goes on top; it is held until it is removed.
    virtual void Push(IEventHandler* handler) = 0;
    virtual void Remove(IEventHandler* handler) = 0;
    [[nodiscard]] virtual IEventHandler* Peek() const = 0;
    [[nodiscard]] virtual std::int32_t Depth() const = 0;

    /// Joins the dispatcher to the source of its events.
    virtual void Initialize() = 0;
    /// Leaves that source, and drops every handler and watcher.
    virtual void CleanUp() = 0;

    /// Shows the event to its watchers and, unless it is handled already, to the handlers; true when handled.
    virtual bool DispatchEvent(IEvent* event, EventDispatchState state = EventDispatchState::kNotHandled) = 0;

    virtual void AddEventWatcher(IEventWatcher* watcher, EventType type) = 0;
    virtual void AddEventWatcher(IEventWatcher* watcher, EventTypeList types) = 0;
    virtual void RemoveEventWatcher(IEventWatcher* watcher, EventType type) = 0;
    virtual void RemoveEventWatcher(IEventWatcher* watcher, EventTypeList types) = 0;
    virtual void StopAllEventWatchers() = 0;

    /// Offers the event to the handlers alone, the top first; true once one has handled it.
    virtual bool DispatchToEventHandlers(IEvent* event) = 0;
};
