#include "hostlib/events/CEventDispatcher.h"

#include <algorithm>

namespace {

constexpr std::uint32_t Bits(EventTypeList list)
{
    return static_cast<std::uint32_t>(list);
}

} // namespace

void CEventDispatcher::Push(IEventHandler* handler)
{
    ASSERT_MSG(handler != nullptr, "CEventDispatcher::Push - nil handler");
    if (handler)
        handlers_.push_back(InterfacePtr<IEventHandler>::Retain(handler));
}

void CEventDispatcher::Remove(IEventHandler* handler)
{
    // The one nearest the top goes: a handler pushed twice is removed once for each push.
    const auto found = std::find_if(handlers_.rbegin(), handlers_.rend(),
                                    [handler](const auto& held) { return held.get() == handler; });
    if (found != handlers_.rend())
        handlers_.erase(std::next(found).base());
}

IEventHandler* CEventDispatcher::Peek() const
{
    return handlers_.empty() ? nullptr : handlers_.back().get();
}

std::int32_t CEventDispatcher::Depth() const
{
    return static_cast<std::int32_t>(handlers_.size());
}

void CEventDispatcher::CleanUp()
{
    handlers_.clear();
    watchers_.clear();
}

bool CEventDispatcher::DispatchEvent(IEvent* event, EventDispatchState state)
{
    if (!event)
        return false;
    ShowToWatchers(*event);
    if (state == EventDispatchState::kHandled)
        return true;
    return DispatchToEventHandlers(event);
}

void CEventDispatcher::AddEventWatcher(IEventWatcher* watcher, EventTypeList types)
{
    if (!watcher)
        return;
    if (Watch* watch = FindWatch(watcher)) {
        watch->types = EventTypeList{Bits(watch->types) | Bits(types)};
        return;
    }
    watchers_.push_back({InterfacePtr<IEventWatcher>::Retain(watcher), types});
}

void CEventDispatcher::RemoveEventWatcher(IEventWatcher* watcher, EventTypeList types)
{
    Watch* watch = FindWatch(watcher);
    if (!watch)
        return;
    watch->types = EventTypeList{Bits(watch->types) & ~Bits(types)};
    std::erase_if(watchers_, [](const Watch& each) { return Bits(each.types) == 0; });
}

bool CEventDispatcher::DispatchToEventHandlers(IEvent* event)
{
    if (!event)
        return false;
    // A handler may push or remove handlers while it handles: the stack as it was when the event came is offered.
    const auto handlers = handlers_;
    for (auto handler = handlers.rbegin(); handler != handlers.rend(); ++handler) {
        if ((*handler)->HandleEvent(event))
            return true;
    }
    return false;
}

void CEventDispatcher::ShowToWatchers(IEvent& event)
{
    const auto watchers = watchers_;
    for (const auto& [watcher, types] : watchers) {
        if (!Contains(types, event.GetType()))
            continue;
        const EventTypeList wanted = watcher->WatchEvent(&event);
        if (Watch* watch = FindWatch(watcher.get()))
            watch->types = wanted;
    }
    std::erase_if(watchers_, [](const Watch& each) { return Bits(each.types) == 0; });
}

CEventDispatcher::Watch* CEventDispatcher::FindWatch(IEventWatcher* watcher)
{
    const auto found = std::find_if(watchers_.begin(), watchers_.end(),
                                    [watcher](const Watch& each) { return each.watcher.get() == watcher; });
    return found == watchers_.end() ? nullptr : &*found;
}
