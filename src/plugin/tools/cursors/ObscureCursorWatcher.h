#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/events/IEventWatcher.h"

class ICursorMgr;

/// Keeps the cursor hidden from the moment it starts until the mouse moves away from where it was.
class ObscureCursorWatcher final : public IEventWatcher {
public:
    explicit ObscureCursorWatcher(ICursorMgr& cursors);
    ~ObscureCursorWatcher() override;
    ObscureCursorWatcher(const ObscureCursorWatcher&) = delete;
    ObscureCursorWatcher& operator=(const ObscureCursorWatcher&) = delete;

    // Owned by the cursor manager alone; the dispatcher's references do not count.
    IZqUnknown* QueryInterface(ZqIID iid) const override;
    void AddRef() const override { }
    void Release() const override { }

    EventTypeList WatchEvent(IEvent* event) override;
    void StartWatching();
    void StopWatching();
    [[nodiscard]] bool IsActive() const { return active_; }

private:
    ICursorMgr& cursors_;
    bool active_ = false;
    ZqPoint startedAt_;
};
