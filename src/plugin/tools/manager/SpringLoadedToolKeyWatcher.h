#pragma once

#include "hostlib/events/IEventWatcher.h"
#include "hostlib/object_model/CZqUnknown.h"

/// On the tool manager's object: shows it the key and mouse events that decide a spring-loaded switch, from the
/// moment one begins until an event ends it by switching back or Escape is pressed.
class SpringLoadedToolKeyWatcher final : public CZqUnknown<IEventWatcher> {
public:
    /// Mouse presses and releases, key presses and key releases.
    static constexpr EventTypeList kWatchedEvents{0x50090};

    using CZqUnknown::CZqUnknown;
    ~SpringLoadedToolKeyWatcher() override;

    EventTypeList WatchEvent(IEvent* event) override;
    void StartWatching();
    void StopWatching();
    [[nodiscard]] bool IsWatching() const { return watching_; }

private:
    bool watching_ = false;
};
