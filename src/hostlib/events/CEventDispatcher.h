#pragma once

#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/events/IEventHandler.h"
#include "hostlib/events/IEventWatcher.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <vector>

/// The handler stack and the watchers of an event dispatcher. A dispatcher that has its own source of events
/// derives from it and joins that source in `Initialize`.
class CEventDispatcher : public CZqUnknown<IEventDispatcher> {
public:
    using CZqUnknown::CZqUnknown;

    void Push(IEventHandler* handler) override;
    void Remove(IEventHandler* handler) override;
    [[nodiscard]] IEventHandler* Peek() const override;
    [[nodiscard]] std::int32_t Depth() const override;

    void Initialize() override { }
    void CleanUp() override;

    bool DispatchEvent(IEvent* event, EventDispatchState state = EventDispatchState::kNotHandled) override;

    void AddEventWatcher(IEventWatcher* watcher, EventType type) override { AddEventWatcher(watcher, ListOf(type)); }
    void AddEventWatcher(IEventWatcher* watcher, EventTypeList types) override;
    void RemoveEventWatcher(IEventWatcher* watcher, EventType type) override
    {
        RemoveEventWatcher(watcher, ListOf(type));
    }
    void RemoveEventWatcher(IEventWatcher* watcher, EventTypeList types) override;
    void StopAllEventWatchers() override { watchers_.clear(); }

    bool DispatchToEventHandlers(IEvent* event) override;

private:
    struct Watch {
        InterfacePtr<IEventWatcher> watcher;
        EventTypeList types{};
    };

    void ShowToWatchers(IEvent& event);
    Watch* FindWatch(IEventWatcher* watcher);

    /// The top of the stack is at the back.
    std::vector<InterfacePtr<IEventHandler>> handlers_;
    std::vector<Watch> watchers_;
};
