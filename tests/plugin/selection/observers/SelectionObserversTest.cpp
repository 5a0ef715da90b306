/*
 * Tests the observers that carry changes of a document's default selection and of its frames to
 * the observers of the abstract selection. Attribute changes collect in a pending list and go out
 * as one message after 250 ms of virtual time, while forwarded messages arrive at once. The
 * fixture has already started the default selection once and attached a listener, so counts and
 * recorded calls begin from that state. Further tests cover shared starts and stops, reports for
 * messages that do not fit, and closing the document with a broadcast pending.
 */
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ISelectionHighlighter.h"
#include "hostlib/selection/SelectionIds.h"
#include "plugin/selection/api/ISelectionExtRegistry.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/broadcast/api/ISelectionIdleTaskData.h"
#include "plugin/selection/observers/DefaultAttributeObserver.h"
#include "plugin/selection/observers/Default_CSB.h"
#include "tests/plugin/selection/HeardMessages.h"
#include "tests/plugin/selection/observers/ObserverFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ObserverTest, SeveralAttributeChangesGiveOneBroadcastAtIdleTime)
{
    ChangeDefaults(kFillProtocol);
    ChangeDefaults(kStrokeProtocol);
    ChangeDefaults(kFillProtocol);
    // The pause is 250 ms, so 249 must still give nothing. The fill protocol changed twice, yet
    // each suite is listed once, because a suite adds itself to the pending list only when it is
    // not there yet, 0x7010 before 0x7020.
    RunIdle(249ms);
    EXPECT_THAT(heard_, IsEmpty());

    RunIdle(1ms);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].change, kLayoutSelectionBoss);
    EXPECT_EQ(heard_[0].type, 1);
    EXPECT_THAT(heard_[0].suites, ElementsAre(kLowSuite, kHighSuite));

    // The broadcast used up the pending list, so another second brings no repeat.
    RunIdle(1000ms);
    EXPECT_EQ(heard_.size(), 1u);
}

TEST_F(ObserverTest, AChangeOnAProtocolThatTwoSuitesFollowReachesBothTheLaterTrackedFirst)
{
    const InterfacePtr<IObserver> observer(DefaultCSB(), kDefaultAttributeObserverIID);
    EXPECT_THAT(static_cast<DefaultAttributeObserver*>(observer.get())->GetTrackedSuites(),
                ElementsAre(kLowSuite, kHighSuite));
    Calls().clear();
    // Both suites follow 0x7102. The high suite, 28704, is called before the low one, 28688, the
    // reverse of the tracked order; the text protocol, 0x7103, concerns the high suite alone.
    ChangeDefaults(kStrokeProtocol);
    EXPECT_THAT(Calls(), ElementsAre("28704 change", "28688 change"));
    Calls().clear();
    ChangeDefaults(kTextProtocol);
    EXPECT_THAT(Calls(), ElementsAre("28704 change"));
}

TEST_F(ObserverTest, DetachingAndAttachingAgainRestoresTheSameAttachments)
{
    const InterfacePtr<IObserver> observer(DefaultCSB(), kDefaultAttributeObserverIID);
    const InterfacePtr<ISubject> subject(DefaultCSB());
    observer->AutoDetach();
    for (const ZqIID protocol : {kFillProtocol, kStrokeProtocol, kTextProtocol})
        EXPECT_FALSE(subject->IsAttached(observer, protocol));
    observer->AutoAttach();
    for (const ZqIID protocol : {kFillProtocol, kStrokeProtocol, kTextProtocol})
        EXPECT_TRUE(subject->IsAttached(observer, protocol));

    const ExpectedAssertions expected{"already tracked", "already tracked"};
    observer->AutoAttach();
}

TEST_F(ObserverTest, TheDefaultSelectionStartsOnceAndStopsWithTheLastShutdown)
{
    auto* defaults = static_cast<Default_CSB*>(static_cast<IDefaultCSB*>(DefaultCSB()));
    EXPECT_EQ(defaults->GetStartCount(), 1);
    // 28704 and 28688 are the default selection's suites, 0x7020 and 0x7010; 28720 is 0x7030, the
    // abstract selection's, which starts after them.
    EXPECT_THAT(Calls(), ElementsAre("28704 start", "28688 start", "28720 start"));
    Calls().clear();
    // The count goes from 1 to 2 and back. Since it does not reach 0, nothing stops and the
    // broadcast data stays.
    defaults->Startup();
    defaults->Shutdown();
    EXPECT_EQ(defaults->GetStartCount(), 1);
    EXPECT_TRUE(InterfacePtr<ISelectionIdleTaskData>(DefaultCSB())->GetSelAttrBroadcastData());

    // A second abstract selection of the same document shares it.
    const auto second = CreateObject<ISelectionManager>(kLayoutSelectionBoss);
    second->Initialize(document_.get(), UIDRef::gNull);
    EXPECT_EQ(defaults->GetStartCount(), 2);
    second->Shutdown();
    EXPECT_EQ(defaults->GetStartCount(), 1);
    // Only the second abstract selection's own extension started and stopped.
    EXPECT_THAT(Calls(), ElementsAre("28720 start", "28720 stop"));
}

TEST_F(ObserverTest, AShutdownWithoutAStartIsReportedAndLeavesTheCountAlone)
{
    auto* defaults = static_cast<Default_CSB*>(static_cast<IDefaultCSB*>(DefaultCSB()));
    // Takes the count from 1 to 0. The further Shutdown below is reported and must leave it at 0:
    // from -1, the later Startup would reach 0 instead of 1 and would not be the first start,
    // which the suites wait for.
    manager_->Shutdown();
    EXPECT_EQ(defaults->GetStartCount(), 0);
    {
        const ExpectedAssertions expected{"shut down more often than it was started"};
        defaults->Shutdown();
    }
    // Still able to start again as the first start, as when a closed view's document shows a new one.
    Calls().clear();
    defaults->Startup();
    EXPECT_THAT(Calls(), ElementsAre("28704 start", "28688 start"));
    EXPECT_EQ(defaults->GetStartCount(), 1);
    EXPECT_TRUE(InterfacePtr<ISelectionIdleTaskData>(DefaultCSB())->GetSelAttrBroadcastData());
    defaults->Shutdown();
    // Keeps the fixture's destructor from shutting the manager down a second time.
    manager_.reset();
}

TEST_F(ObserverTest, ASuiteMessageReachesTheExtensionOfThatSuiteThoughNothingEnablesIt)
{
    EXPECT_FALSE(manager_->IsSuiteEnabled(kAbstractSuite));
    Calls().clear();
    int payload = 0;
    InterfacePtr<IDefaultCSB>(DefaultCSB())->BroadcastASBSuiteMessage(kAbstractSuite, &payload);
    EXPECT_THAT(Calls(), ElementsAre("28720 suite message"));
}

const BossClass kHighlightListener{IdFromName<ClassID>("TestHighlightListener"), {Implementation<HeardMessages>()}};

TEST_F(ObserverTest, AHighlightMessageOfAConcreteSelectionReachesTheAbstractSelectionsObservers)
{
    const auto listener = CreateObject<IObserver>(IdFromName<ClassID>("TestHighlightListener"));
    const InterfacePtr<ISubject> subject(manager_);
    subject->AttachObserver(listener.get(), ISelectionHighlighter::kProtocol);
    int payload = 0;
    // Sent on the default selection, heard on the abstract one: the message arrives under the
    // manager's class with the same payload address.
    InterfacePtr<IDefaultCSB>(DefaultCSB())->BroadcastASBSuiteMessage(ISelectionHighlighter::kIID, &payload);
    subject->DetachObserver(listener.get(), ISelectionHighlighter::kProtocol);

    EXPECT_THAT(static_cast<HeardMessages*>(listener.get())->heard,
                ElementsAre(std::make_tuple(kLayoutSelectionBoss, ISelectionHighlighter::kProtocol,
                                            static_cast<void*>(&payload))));
}

TEST_F(ObserverTest, ASelectionChangeFromAConcreteSelectionReachesTheManager)
{
    SelectFrames(true);
    EXPECT_TRUE(manager_->SelectionExists(kLayoutCSBBoss, ISelectionManager::ExistsKind::kExclusively));
    SelectFrames(false);
    EXPECT_FALSE(manager_->SelectionExists(kLayoutCSBBoss, ISelectionManager::ExistsKind::kAny));

    // Back to the empty selection, which the abstract selection itself tells at idle time.
    RunIdle(250ms);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].type, 0);
}

TEST_F(ObserverTest, AForwardedMessageReachesTheAbstractSelectionsObserversAsItIsOnce)
{
    // If this attached a second time, the message below would be heard twice and the size would be
    // 2.
    InterfacePtr<IObserver>(manager_, kCSBObserverIID)->AutoAttach(); // Attaching again changes nothing.
    SelectionMessage carried(SelectionMessage::Type::kSelectionAttributesChanged);
    InternalSelectionMessage message(InternalSelectionMessage::Type::kForward, kInvalidIID, &carried, kLayoutCSBBoss);
    BroadcastChange(FramesCSB(), kLayoutCSBBoss, kInternalSelectionProtocol, &message);
    ASSERT_EQ(heard_.size(), 1u);
    EXPECT_EQ(heard_[0].change, kLayoutSelectionBoss);
    // The address is compared, so the carried message itself has to be passed on and not a copy.
    // No idle time is needed for a forward.
    EXPECT_EQ(heard_[0].message, &carried);
}

TEST_F(ObserverTest, ANotificationAskedForAnotherSelectionIsReportedAndKeptForTheSender)
{
    SelectionMessage carried(SelectionMessage::Type::kSelectionAttributesChanged);
    // Names the default selection as its sender, though the frames broadcast it. The frames are
    // the ones to be asked later, and their NotifyPending answers true, the result expected at the
    // end.
    InternalSelectionMessage message(InternalSelectionMessage::Type::kNeedsNotify, kInvalidIID, &carried,
                                     kDefaultCSBBoss);
    {
        const ExpectedAssertions expected{"_different_ CSB"};
        BroadcastChange(FramesCSB(), kLayoutCSBBoss, kInternalSelectionProtocol, &message);
    }
    // Kept under the frames, which are asked at idle time.
    const InterfacePtr<IIdleTask> task(manager_, kSelectionIdleTaskIID);
    EXPECT_TRUE(FromSession<IIdleTaskManager>()->HasTask(task));
    EXPECT_TRUE(manager_->NotifyPendingCSBs(nullptr));
}

TEST_F(ObserverTest, MessagesThatCannotBeHandledAreReportedAndDropped)
{
    const InterfacePtr<IObserver> observer(manager_, kCSBObserverIID);
    {
        // The reports print in hexadecimal: class 11378 appears as 2C72, and suite 4242 further
        // down as 1092. Subject and message are null in this call, so the protocol has to be
        // judged before either is used.
        const ExpectedAssertions expected{"Unknown selection protocol. protocol = 7101, classID = 2C72"};
        observer->Update(ClassID{11378}, nullptr, kFillProtocol, nullptr);
    }
    SelectionMessage carried(SelectionMessage::Type::kSelectionChanged);
    InternalSelectionMessage suiteMessage(InternalSelectionMessage::Type::kSuiteMessage, ZqIID{4242}, &carried,
                                          kLayoutCSBBoss);
    const ExpectedAssertions expected{"Unable to find iSelectionExt (iid = 1092, impl = 0)."};
    BroadcastChange(FramesCSB(), kLayoutCSBBoss, kInternalSelectionProtocol, &suiteMessage);
    EXPECT_THAT(heard_, IsEmpty());
}

TEST_F(ObserverTest, ClosingTheDocumentUnderAPendingBroadcastLeavesNothingDangling)
{
    ChangeDefaults(kFillProtocol);
    // The manager lives on without its database, so the pending broadcast still has an audience
    // and comes once; a change made after the closing is broadcast too.
    document_.reset();
    RunIdle(250ms);
    EXPECT_EQ(heard_.size(), 1u);
    ChangeDefaults(kStrokeProtocol); // Its undo has nowhere to go now.
    RunIdle(250ms);
    EXPECT_EQ(heard_.size(), 2u);
}

TEST_F(ObserverTest, ClosingTheDocumentWithABroadcastPendingLeavesNothingBehind)
{
    ChangeDefaults(kFillProtocol);
    // Here the abstract selection goes before the document, so the idle run must find nobody to
    // tell. The reset manager also makes the fixture's destructor skip its own shutdown.
    manager_->Shutdown();
    manager_.reset();
    context_.ReleaseObjects();
    document_.reset();
    RunIdle(250ms);
    EXPECT_THAT(heard_, IsEmpty());
}

} // namespace
