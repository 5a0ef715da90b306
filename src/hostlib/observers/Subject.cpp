/*
 * Delivers a boss's changes to its observers, at once to regular ones and through a global queue
 * to lazy ones. Change posts the lazy notification first and then calls the regular observers;
 * DeliverLazyNotifications later empties the queue in rounds. Each subject keeps the data of its
 * waiting notifications by protocol, while the queue holds only the subject and protocol, so the
 * two must stay in step: a protocol is queued exactly when its entry in `waiting_` is created.
 */
#include "hostlib/database/DBUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"

namespace {

class Subject final : public CZqUnknown<ISubject> {
public:
    using CZqUnknown::CZqUnknown;

    void AttachObserver(IObserver* observer, ZqIID protocol, Attachment type) override;
    void DetachObserver(IObserver* observer, ZqIID protocol, Attachment type) override;
    [[nodiscard]] bool IsAttached(const IObserver* observer, ZqIID protocol, Attachment type) const override;
    void Change(ClassID change, ZqIID protocol, void* changedBy, std::unique_ptr<LazyNotificationData> data) override;
    void PostLazyNotification(ZqIID protocol, std::unique_ptr<LazyNotificationData> data) override;

    void DeliverLazyNotification(ZqIID protocol);

private:
    // Held by shared pointer so that a running announcement, which keeps weak ones, notices when a
    // link is detached.
    struct Link {
        IObserver* observer;
        Lifetime::Watcher observerLifetime;
        ZqIID protocol;
        Attachment type;

        [[nodiscard]] bool Carries(ZqIID aProtocol, Attachment aType) const
        {
            return protocol == aProtocol && type == aType && !observerLifetime.expired();
        }
    };

    [[nodiscard]] std::vector<std::weak_ptr<Link>> LinksOf(ZqIID protocol, Attachment type) const;
    template <class Tell>
    void ForEachObserver(ZqIID protocol, Attachment type, Tell tell);

    std::vector<std::shared_ptr<Link>> links_;
    // The key alone marks a notification as waiting; a null value means that no details are known.
    std::map<ZqIID, std::unique_ptr<LazyNotificationData>> waiting_;
    Lifetime lifetime_;
};

REGISTER_IMPLEMENTATION(Subject, kSubjectImpl);

struct LazyNotification {
    Subject* subject;
    Lifetime::Watcher subjectLifetime;
    ZqIID protocol;
};

std::vector<LazyNotification> lazyQueue;

void AnnounceAgain(const UIDRef& object, ZqIID protocol)
{
    // Looks the subject up afresh from the reference, and posts without data, so lazy observers
    // must assume that anything changed.
    if (const InterfacePtr<ISubject> subject{object})
        subject->PostLazyNotification(protocol);
}

void Subject::AttachObserver(IObserver* observer, ZqIID protocol, Attachment type)
{
    std::erase_if(links_, [](const auto& link) { return link->observerLifetime.expired(); });
    if (observer && !IsAttached(observer, protocol, type))
        links_.push_back(std::make_shared<Link>(Link{observer, observer->WatchLifetime(), protocol, type}));
}

void Subject::DetachObserver(IObserver* observer, ZqIID protocol, Attachment type)
{
    std::erase_if(links_,
                  [&](const auto& link) { return link->observer == observer && link->Carries(protocol, type); });
}

bool Subject::IsAttached(const IObserver* observer, ZqIID protocol, Attachment type) const
{
    return std::ranges::any_of(
        links_, [&](const auto& link) { return link->observer == observer && link->Carries(protocol, type); });
}

std::vector<std::weak_ptr<Subject::Link>> Subject::LinksOf(ZqIID protocol, Attachment type) const
{
    std::vector<std::weak_ptr<Link>> links;
    std::ranges::copy_if(links_, std::back_inserter(links),
                         [&](const auto& link) { return link->Carries(protocol, type); });
    return links;
}

template <class Tell>
void Subject::ForEachObserver(ZqIID protocol, Attachment type, Tell tell)
{
    const auto observerOf = [&](const std::shared_ptr<Link>& link) {
        return InterfacePtr<IObserver>::Retain(link && link->Carries(protocol, type) ? link->observer : nullptr);
    };

    const auto keepAlive = InterfacePtr<ISubject>::Retain(this);
    // Works on a snapshot, so observers may attach or detach meanwhile. Each link is checked again
    // at its turn, and the observer is retained while it is told.
    for (const auto& link : LinksOf(protocol, type)) {
        const auto observer = observerOf(link.lock());
        if (observer && observer->IsEnabled())
            tell(*observer);
    }
}

void Subject::Change(ClassID change, ZqIID protocol, void* changedBy, std::unique_ptr<LazyNotificationData> data)
{
    DBUtils::AnnounceOnUndoAndRedo(GetUIDRef(this), protocol, AnnounceAgain);
    // Posted before the regular observers run, so that a change they cause under the same protocol
    // merges as the later one.
    PostLazyNotification(protocol, std::move(data));
    ForEachObserver(protocol, Attachment::kRegular,
                    [&](IObserver& observer) { observer.Update(change, this, protocol, changedBy); });
}

void Subject::PostLazyNotification(ZqIID protocol, std::unique_ptr<LazyNotificationData> data)
{
    if (LinksOf(protocol, Attachment::kLazy).empty())
        return;

    const auto earlier = waiting_.find(protocol);
    if (earlier == waiting_.end()) {
        waiting_[protocol] = std::move(data);
        lazyQueue.push_back({this, lifetime_.Watch(), protocol});
    } else if (earlier->second && !(data && earlier->second->Merge(*data))) {
        earlier->second.reset();
    }
}

void Subject::DeliverLazyNotification(ZqIID protocol)
{
    // Taken out before anyone is told, so a change made by a lazy observer queues a new
    // notification instead of merging into the one being delivered. The entry must exist, as it
    // does for every queued protocol.
    const auto data = std::move(waiting_.extract(protocol).mapped());
    ForEachObserver(protocol, Attachment::kLazy,
                    [&](IObserver& observer) { observer.LazyUpdate(this, protocol, data.get()); });
}

} // namespace

void BroadcastChange(const IZqUnknown* object, ClassID change, ZqIID protocol, void* changedBy)
{
    if (const InterfacePtr<ISubject> subject{object})
        subject->Change(change, protocol, changedBy);
}

bool HasLazyNotifications()
{
    return !lazyQueue.empty();
}

void DeliverLazyNotifications()
{
    constexpr int kMaxRounds = 100;
    for (int round = 0; round < kMaxRounds && !lazyQueue.empty(); ++round) {
        // The queue is swapped for an empty one, so what observers post during round 1 waits for
        // round 2, unless it merges into a notification still to come in this round. After 100
        // rounds the rest stays queued.
        for (const LazyNotification& notification : std::exchange(lazyQueue, {})) {
            if (!notification.subjectLifetime.expired())
                notification.subject->DeliverLazyNotification(notification.protocol);
        }
    }
    ASSERT_MSG(lazyQueue.empty(), "Lazy observers keep notifying one another");
}
