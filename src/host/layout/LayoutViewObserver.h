#pragma once

#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/SelectionIds.h"

class LayoutView;

/// Tells its view when the document that the view shows, or the view's layout selection, has changed. Its boss is
/// the view's, and also carries the view's selection.
class LayoutViewObserver final : public CObserver {
public:
    static constexpr auto kBoss = kLayoutViewBoss;

    using CObserver::CObserver;

    void SetView(LayoutView* view) { view_ = view; }
    void Watch(const IZqUnknown* document);
    void StopWatching(const IZqUnknown* document);
    void WatchSelection(const IZqUnknown* selection);
    void StopWatchingSelection(const IZqUnknown* selection);
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

private:
    LayoutView* view_ = nullptr;
};
