#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/observers/LazyNotificationData.h"

#include <memory>

class IObserver;

enum class Attachment { kRegular, kLazy };

/// Announces the changes of its boss, each under a protocol, to observers in the order in which they attached.
///
/// While it does, observers may attach, detach, die or cause further changes: one that has left hears no more, and
/// one that has just come hears from the next change on.
class ISubject : public IZqUnknown {
public:
    static constexpr ZqIID kIID{281};

    /// Attaching twice, or detaching what is not attached, does nothing.
    virtual void AttachObserver(IObserver* observer, ZqIID protocol, Attachment type = Attachment::kRegular) = 0;
    virtual void DetachObserver(IObserver* observer, ZqIID protocol, Attachment type = Attachment::kRegular) = 0;
    [[nodiscard]] virtual bool IsAttached(const IObserver* observer, ZqIID protocol,
                                          Attachment type = Attachment::kRegular) const = 0;

    /// Tells the regular observers now and the lazy ones later.
    virtual void Change(ClassID change, ZqIID protocol, void* changedBy = nullptr,
                        std::unique_ptr<LazyNotificationData> data = nullptr) = 0;
    /// Tells only the lazy ones.
    virtual void PostLazyNotification(ZqIID protocol, std::unique_ptr<LazyNotificationData> data = nullptr) = 0;
};

inline constexpr ImplementationOf<ISubject> kSubjectImpl{"Subject"};

/// Announces a change on the subject of `object`'s boss, if there is one.
void BroadcastChange(const IZqUnknown* object, ClassID change, ZqIID protocol, void* changedBy = nullptr);

[[nodiscard]] bool HasLazyNotifications();
/// Delivers the lazy notifications that are waiting, and those that they cause. The command processor calls it.
void DeliverLazyNotifications();
