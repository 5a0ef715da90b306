#pragma once

#include "hostlib/observers/CObserver.h"

class LayoutView;

/// Tells its view when the document that the view shows has changed.
class LayoutViewObserver final : public CObserver {
public:
    static constexpr auto kBoss = IdFromName<ClassID>("LayoutViewObserverBoss");

    using CObserver::CObserver;

    void SetView(LayoutView* view) { view_ = view; }
    void Watch(const IZqUnknown* document);
    void StopWatching(const IZqUnknown* document);
    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;

private:
    LayoutView* view_ = nullptr;
};
