#include "plugin/tools/cursors/ObscureCursorWatcher.h"

#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/session/ISession.h"
#include "platform/windows/input/Input.h"

namespace {

constexpr EventTypeList kMouseMoves = ListOf(EventType::kMouseMove);

ZqPoint GlobalMouseLocation()
{
    POINT mouse{};
    GetCursorPos(&mouse);
    return {static_cast<ZqReal>(mouse.x), static_cast<ZqReal>(mouse.y)};
}

} // namespace

ObscureCursorWatcher::ObscureCursorWatcher(ICursorMgr& cursors)
    : cursors_(cursors)
{
}

ObscureCursorWatcher::~ObscureCursorWatcher()
{
    if (const auto dispatcher = FromApplication<IEventDispatcher>())
        dispatcher->RemoveEventWatcher(this, kAllEventTypes);
}

IZqUnknown* ObscureCursorWatcher::QueryInterface(ZqIID iid) const
{
    return iid == kIID ? const_cast<ObscureCursorWatcher*>(this) : nullptr;
}

void ObscureCursorWatcher::StartWatching()
{
    if (active_)
        return;
    startedAt_ = GlobalMouseLocation();
    cursors_.HideCursor();
    active_ = true;
    if (const auto dispatcher = FromApplication<IEventDispatcher>())
        dispatcher->AddEventWatcher(this, kMouseMoves);
}

void ObscureCursorWatcher::StopWatching()
{
    if (!active_)
        return;
    active_ = false;
    if (const auto dispatcher = FromApplication<IEventDispatcher>())
        dispatcher->RemoveEventWatcher(this, kAllEventTypes);
}

EventTypeList ObscureCursorWatcher::WatchEvent(IEvent* /*event*/)
{
    if (!active_)
        return {};
    // Events carry window coordinates; the screen's position tells a move from an event on the spot.
    if (GlobalMouseLocation() == startedAt_)
        return kMouseMoves;
    active_ = false;
    // The manager shows the cursor again and lets go of this watcher once the dispatcher is done with it.
    cursors_.UnobscureCursor();
    return {};
}
