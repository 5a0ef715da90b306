/*
 * Passes mouse and key events from the application's dispatcher to the tool manager on the same
 * object, and gives up the watch once one of them ends the spring-loaded switch.
 */
#include "plugin/tools/manager/SpringLoadedToolKeyWatcher.h"

#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/session/ISession.h"
#include "hostlib/tools/IToolManager.h"

SpringLoadedToolKeyWatcher::~SpringLoadedToolKeyWatcher() = default;

EventTypeList SpringLoadedToolKeyWatcher::WatchEvent(IEvent* event)
{
    const InterfacePtr<IToolManager> tools(this);
    if (!tools || !event)
        return kWatchedEvents;
    bool handled = false;
    switch (event->GetType()) {
    case EventType::kLButtonDn:
    case EventType::kLButtonUp:
    case EventType::kKeyUp:
        handled = tools->HandleSpringLoadedEvent(event);
        break;
    case EventType::kKeyDown:
        handled = tools->HandleEscapeKey(event);
        break;
    default:
        break;
    }
    if (!handled)
        return kWatchedEvents;
    // The empty list returned below names no further events to watch, so the flag drops here and
    // the next StartWatching registers again.
    watching_ = false;
    tools->SetSpringLoadedTool(nullptr);
    return {};
}

void SpringLoadedToolKeyWatcher::StartWatching()
{
    if (watching_)
        return;
    if (const auto dispatcher = FromApplication<IEventDispatcher>()) {
        dispatcher->AddEventWatcher(this, kWatchedEvents);
        // Set only after registering, so a call that found no dispatcher can be repeated.
        watching_ = true;
    }
}

void SpringLoadedToolKeyWatcher::StopWatching()
{
    if (!watching_)
        return;
    if (const auto dispatcher = FromApplication<IEventDispatcher>()) {
        watching_ = false;
        dispatcher->RemoveEventWatcher(this, kAllEventTypes);
    }
    // Ends a running switch without bringing its saved tool back.
    if (const InterfacePtr<IToolManager> tools{this})
        tools->SetSpringLoadedTool(nullptr);
}
