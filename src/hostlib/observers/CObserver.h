#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"

/// The base of an observer, which overrides only what it needs.
class CObserver : public CZqUnknown<IObserver> {
public:
    using CZqUnknown::CZqUnknown;

    void Update(ClassID, ISubject*, ZqIID, void*) override { }
    void LazyUpdate(ISubject*, ZqIID, const LazyNotificationData*) override { }
    void AutoAttach() override { }
    void AutoDetach() override { }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    [[nodiscard]] bool IsEnabled() const override { return enabled_; }

protected:
    /// Attaches to the subject on the boss of `object`, if there is one.
    void AttachTo(const IZqUnknown* object, ZqIID protocol, Attachment type = Attachment::kRegular)
    {
        if (const InterfacePtr<ISubject> subject{object})
            subject->AttachObserver(this, protocol, type);
    }

    void DetachFrom(const IZqUnknown* object, ZqIID protocol, Attachment type = Attachment::kRegular)
    {
        if (const InterfacePtr<ISubject> subject{object})
            subject->DetachObserver(this, protocol, type);
    }

private:
    bool enabled_ = true;
};
