/*
 * Tests how a subject passes changes on to its observers, at once through Update or later through
 * LazyUpdate when DeliverLazyNotifications runs. The fixture attaches scripted observers to one
 * subject under kProtocol, and the tests read their counters. Callbacks change the subject's list
 * of observers, or the subject itself, in the middle of a delivery.
 */
#include "hostlib/object_model/ObjectModel.h"
#include "tests/hostlib/observers/ScriptedObserver.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

using testing::ElementsAre;
using List = ListLazyNotificationData<int>;

constexpr auto kThingBoss = IdFromName<ClassID>("ThingBoss");
constexpr auto kProtocol = IdFromName<ZqIID>("Protocol");
const BossClass kThing{kThingBoss, {kSubjectImpl}};

class SubjectTest : public testing::Test {
protected:
    InterfacePtr<ScriptedObserver> Attached(Attachment type = Attachment::kRegular)
    {
        auto observer = ScriptedObserver::Create();
        subject_->AttachObserver(observer, kProtocol, type);
        return observer;
    }

    void Change() { subject_->Change(kThingBoss, kProtocol); }

    void ChangeItem(void (List::*note)(const int&), int item)
    {
        auto data = std::make_unique<List>();
        // The caller picks which kind of change to note, so each call sends a list holding a
        // single note.
        std::invoke(note, *data, item);
        subject_->Change(kThingBoss, kProtocol, nullptr, std::move(data));
    }

    // Has to come before subject_, which is created from it and must be released before it ends.
    ObjectModel model_;
    InterfacePtr<ISubject> subject_ = CreateObject<ISubject>(kThingBoss);
};

TEST_F(SubjectTest, TellsEnabledObserversOfTheProtocolOnce)
{
    const auto observer = Attached();
    // A second attachment of the same observer must not double its updates. Of the three changes
    // below only the first counts: the next has another protocol, and the last finds the observer
    // disabled.
    subject_->AttachObserver(observer, kProtocol);
    Change();
    subject_->Change(kThingBoss, ISubject::kIID);
    observer->SetEnabled(false);
    Change();
    EXPECT_EQ(observer->updates, 1);
}

TEST_F(SubjectTest, ObserversMayComeGoAndDieDuringAChange)
{
    const auto first = Attached();
    const auto detached = Attached();
    auto destroyed = Attached();
    const auto last = Attached();
    InterfacePtr<ScriptedObserver> newcomer;
    first->onUpdate = [&] {
        subject_->DetachObserver(first, kProtocol);
        subject_->DetachObserver(detached, kProtocol);
        destroyed.reset();
        newcomer = Attached();
        Change();
        // Must be the last step, since Attached and Change use subject_. The outer change is still
        // under way and has yet to reach the last observer.
        subject_.reset();
    };

    Change();
    EXPECT_EQ(first->updates, 1);
    EXPECT_EQ(detached->updates, 0);
    // Once from the nested change and once from the outer one. The newcomer hears only the nested
    // one, as it was attached after the outer change began.
    EXPECT_EQ(last->updates, 2);
    EXPECT_EQ(newcomer->updates, 1);
}

TEST_F(SubjectTest, LazyObserversHearTheNetChangeOnce)
{
    const auto observer = Attached(Attachment::kLazy);
    std::vector<int> added, deleted, changed;
    observer->onLazyUpdate = [&](auto* data) {
        dynamic_cast<const List&>(*data).BreakoutChanges(&added, &deleted, &changed);
    };
    ChangeItem(&List::ItemAdded, 1);
    ChangeItem(&List::ItemChanged, 1);
    ChangeItem(&List::ItemAdded, 2);
    ChangeItem(&List::ItemDeleted, 2);
    ChangeItem(&List::ItemDeleted, 3);
    ChangeItem(&List::ItemAdded, 3);
    ChangeItem(&List::ItemChanged, 4);
    ChangeItem(&List::ItemDeleted, 4);
    // Item 1 was added and then changed, so it counts as added; 2 came and went, so it is dropped;
    // 3 was deleted and added back, so it counts as changed; 4 ends as deleted.
    DeliverLazyNotifications();
    EXPECT_THAT(added, ElementsAre(1));
    EXPECT_THAT(changed, ElementsAre(3));
    EXPECT_THAT(deleted, ElementsAre(4));

    // A change that says nothing may have touched anything.
    observer->onLazyUpdate = [](auto* data) { EXPECT_EQ(data, nullptr); };
    ChangeItem(&List::ItemAdded, 5);
    Change();
    DeliverLazyNotifications();
    EXPECT_EQ(observer->lazyUpdates, 2);
    EXPECT_EQ(observer->updates, 0);
}

TEST_F(SubjectTest, EndlessLazyNotificationsAreCutOffAndDieWithTheirSubject)
{
    const auto observer = Attached(Attachment::kLazy);
    // Each delivery asks for another, so without a cut-off DeliverLazyNotifications would not
    // return.
    observer->onLazyUpdate = [&](auto) { Change(); };
    Change();
    const ExpectedAssertions expected{"keep notifying"};
    DeliverLazyNotifications();

    subject_.reset();
    // The callback would use the empty subject_ if it still ran, so what was pending has to go
    // with the subject.
    DeliverLazyNotifications();
    EXPECT_FALSE(HasLazyNotifications());
}

} // namespace
