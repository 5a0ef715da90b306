#pragma once

#include "hostlib/base/Lifetime.h"
#include "hostlib/object_model/IZqUnknown.h"

class ISubject;
class LazyNotificationData;

/// Hears of the changes of the subjects that it is attached to. A subject does not keep an observer alive.
class IObserver : public IZqUnknown {
public:
    static constexpr ZqIID kIID{282};

    /// For a regular attachment, at once. `changedBy` is the command when there is one; the protocol says what else.
    virtual void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) = 0;
    /// For a lazy attachment: once for any number of changes, when the outermost command has ended, and again after
    /// their undo, redo or abort. `data` may be null.
    virtual void LazyUpdate(ISubject* subject, ZqIID protocol, const LazyNotificationData* data) = 0;

    /// Called by the observer's owner, for it to attach itself to its subjects and to leave them.
    virtual void AutoAttach() = 0;
    virtual void AutoDetach() = 0;

    /// A disabled observer stays attached and hears nothing.
    virtual void SetEnabled(bool enabled) = 0;
    [[nodiscard]] virtual bool IsEnabled() const = 0;

    [[nodiscard]] Lifetime::Watcher WatchLifetime() const { return lifetime_.Watch(); }

private:
    Lifetime lifetime_;
};
