/*
 * Checks how a selection manager lists, gates, changes and announces its concrete selections,
 * using the fixture's three test selections and the default one. Each test starts with a fresh
 * layout manager and nothing selected; Select flips one TestCSB, which tells the manager, and the
 * result is read back through the manager, the shared log or the counters in TestCSB.
 * Notifications wait until NotifyPendingCSBs is called, so the tests play the part of idle time
 * themselves. Where a call is meant to raise an assertion, the expectation is declared ahead of
 * it.
 */
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "plugin/selection/api/IPrivateSelectionAccess.h"
#include "tests/plugin/selection/SelectionFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/NotedScriptEvents.h"

#include <gmock/gmock.h>

#include <ranges>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Mode = ISelectionManager::SuiteMode;
using Exists = ISelectionManager::ExistsKind;

// Asks for the interface through the object's ordinary query, so the manager's gate applies. The
// temporary pointer lets go of it at once.
bool Answers(const ISelectionManager* manager, ZqIID iid)
{
    return InterfacePtr<IZqUnknown>(manager, iid).get() != nullptr;
}

TEST_F(SelectionTest, EachModeListsItsConcreteSelectionsFromTheLastMadeAndTheDefaultOneLast)
{
    // The order of the three is read from the manager, and the lists expected below are derived
    // from it, so the test requires all modes to agree on one order without spelling it out.
    const auto all = Classes(Mode::kAllCSBs, IZqUnknown::kIID);
    ASSERT_EQ(all.size(), 3u);
    const ClassID defaultCSB = kDefaultCSBBoss;
    Select(kTextCSB);

    struct Case {
        Mode mode;
        std::vector<ClassID> expected;
    };
    std::vector<ClassID> disabled;
    std::ranges::copy_if(all, std::back_inserter(disabled), [](ClassID csb) { return csb != kTextCSB; });
    // While something is selected the default selection counts as disabled: two unselected ones
    // and the default make three entries.
    disabled.push_back(defaultCSB);
    std::vector<ClassID> allAndDefault = all;
    allAndDefault.push_back(defaultCSB);
    const Case cases[] = {
        {Mode::kEnabledCSBs, {kTextCSB}},          {Mode::kDisabledCSBs, disabled},
        {Mode::kDefaultCSBOnly, {defaultCSB}},     {Mode::kAllCSBs, all},
        {Mode::kAllCSBsAndDefault, allAndDefault},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Classes(c.mode, IZqUnknown::kIID), ElementsAreArray(c.expected)) << static_cast<int>(c.mode);

    // Only those that answer the interface are listed; with nothing selected, the default one stands in.
    EXPECT_THAT(Classes(Mode::kAllCSBs, ISelectionDataSuitePrivate::kIID), ElementsAre(kTextCSB));
    // With nothing selected the default is listed as enabled and also stays among the disabled:
    // three concrete selections and the default make four.
    Select(kTextCSB, false);
    EXPECT_THAT(Classes(Mode::kEnabledCSBs, IZqUnknown::kIID), ElementsAre(defaultCSB));
    EXPECT_THAT(Classes(Mode::kDisabledCSBs, IZqUnknown::kIID), testing::SizeIs(4));
}

TEST_F(SelectionTest, TheGateShowsASuiteOnlyWhileSomethingSelectedCarriesIt)
{
    EXPECT_FALSE(manager_->IsSuiteEnabled(ISelectionDataSuitePrivate::kIID));
    EXPECT_FALSE(Answers(manager_, IDocumentLayoutSuite::kIID));
    // What is always enabled stays reachable, and so do the boss and its identity.
    for (const ZqIID iid : {ISelectionManager::kIID, IPrivateSelectionAccess::kIID, ISuiteImplementationLister::kIID,
                            IControllingUnknown::kIID, IZqUnknown::kIID})
        EXPECT_TRUE(Answers(manager_, iid)) << ToNumber(iid);
    // With true as second argument the suite is given out though the plain query has just refused
    // it. The raw pointer that comes back is adopted, so its reference is released here.
    EXPECT_TRUE(InterfacePtr<IZqUnknown>::Adopt(manager_->QuerySuite(IDocumentLayoutSuite::kIID, true)));

    // Text carries both suites and frames only the layout one, so moving the selection from text
    // to frames hides the data suite and leaves the layout suite reachable.
    Select(kTextCSB);
    EXPECT_TRUE(manager_->IsSuiteEnabled(ISelectionDataSuitePrivate::kIID));
    EXPECT_TRUE(Answers(manager_, IDocumentLayoutSuite::kIID));
    Select(kTextCSB, false);
    Select(kFramesCSB);
    EXPECT_FALSE(manager_->IsSuiteEnabled(ISelectionDataSuitePrivate::kIID));
    EXPECT_TRUE(Answers(manager_, IDocumentLayoutSuite::kIID));
    Select(kFramesCSB, false);
    EXPECT_FALSE(Answers(manager_, IDocumentLayoutSuite::kIID));
}

TEST_F(SelectionTest, BeforeInitializeEveryInterfacePasses)
{
    // Created directly, because MakeSelection would initialize it. Until then there is no gate,
    // and even an arbitrary interface ID counts as enabled.
    const auto fresh = CreateObject<ISelectionManager>(kLayoutSelectionBoss);
    EXPECT_TRUE(Answers(fresh, IDocumentLayoutSuite::kIID));
    EXPECT_TRUE(fresh->IsSuiteEnabled(ZqIID{12345}));
}

TEST_F(SelectionTest, ASuiteOfTheAbstractSelectionReachesTheSelectedConcreteSelections)
{
    Select(kTextCSB);
    Select(kFramesCSB);
    // Queried after the selecting, since the gate refuses this suite while nothing is selected.
    const InterfacePtr<IDocumentLayoutSuite> suite(manager_);
    ASSERT_TRUE(suite);
    EXPECT_EQ(suite->ProcessLayoutControlData(nullptr), kSuccess);
    // One call on the abstract selection gives one entry for each selected class. The matcher
    // leaves the order open.
    EXPECT_THAT(Log().calls, testing::UnorderedElementsAre(std::to_string(ToNumber(kTextCSB)),
                                                           std::to_string(ToNumber(kFramesCSB))));
}

TEST_F(SelectionTest, SelectionExistsAnswersEachKind)
{
    Select(kTextCSB);
    // With text alone selected, "exclusively" holds and "together with others" does not; once
    // frames is selected too, the two answers change places.
    EXPECT_TRUE(manager_->SelectionExists(kTextCSB, Exists::kExclusively));
    EXPECT_FALSE(manager_->SelectionExists(kTextCSB, Exists::kTogetherWithOthers));
    // The invalid class asks whether anything is selected, whatever its class.
    EXPECT_TRUE(manager_->SelectionExists(kInvalidClass, Exists::kAny));
    EXPECT_FALSE(manager_->SelectionExists(kFramesCSB, Exists::kAny));
    Select(kFramesCSB);
    EXPECT_FALSE(manager_->SelectionExists(kTextCSB, Exists::kExclusively));
    EXPECT_TRUE(manager_->SelectionExists(kTextCSB, Exists::kTogetherWithOthers));
    EXPECT_FALSE(manager_->SelectionExists(IdFromName<ClassID>("Unknown"), Exists::kAny));

    const ExpectedAssertions expected{"Unknonw Exists type"};
    // A kind outside the enumeration is reported and answered with false.
    EXPECT_FALSE(manager_->SelectionExists(kTextCSB, static_cast<Exists>(7)));
}

TEST_F(SelectionTest, SelectAllWithNothingSelectedGoesToThePrimaryConcreteSelection)
{
    manager_->SelectAll(nullptr);
    // Frames is the primary one here, as kFramesCSB is the layout selection's own class ID. Its
    // SelectAll also selects it, so it is still selected in the steps below.
    EXPECT_EQ(CSB(kFramesCSB).selectAlls, 1);
    EXPECT_EQ(CSB(kTextCSB).selectAlls, 0);
    EXPECT_TRUE(manager_->SelectionExists(kFramesCSB, Exists::kExclusively));

    // With a selection, every selected one selects all, unless a filter leaves it out.
    Select(kTextCSB);
    // Frames and text are both selected now. The filter lets only text through, so frames stays at
    // 1 and text goes from 0 to 1.
    const std::vector<ClassID> onlyText{kTextCSB};
    manager_->SelectAll(nullptr, &onlyText);
    EXPECT_EQ(CSB(kFramesCSB).selectAlls, 1);
    EXPECT_EQ(CSB(kTextCSB).selectAlls, 1);
    // An empty filter is not the same as no filter: it leaves every selection out, so the count
    // stays at 1.
    const std::vector<ClassID> none;
    manager_->SelectAll(nullptr, &none);
    EXPECT_EQ(CSB(kTextCSB).selectAlls, 1);
}

TEST_F(SelectionTest, SelectAllIsRecordedAsAScriptEventWhileRecordingAndNotWhileAScriptRuns)
{
    RecordingScriptEvents recording;
    manager_->SelectAll(nullptr);
    const std::vector<RecordedUserEvent> selectAll{SelectionScriptEvent("Select All", ScriptID{0x616C6C20})};
    EXPECT_EQ(recording.Events(), selectAll);

    // Between these two calls SelectAll still works but adds no event, so the recording must still
    // equal the same one-entry list.
    recording.Recorder().BeginScriptRun();
    manager_->SelectAll(nullptr);
    recording.Recorder().EndScriptRun();
    EXPECT_EQ(recording.Events(), selectAll);
    // The selection is made all the same.
    EXPECT_EQ(CSB(kFramesCSB).selectAlls, 2);
}

TEST_F(SelectionTest, DeselectAllClearsWhatTheFilterNames)
{
    Select(kTextCSB);
    Select(kFramesCSB);
    const std::vector<ClassID> onlyText{kTextCSB};
    // The same list is used in two ways: DeselectAll clears the classes it names, and
    // DeselectAllExcept clears all the others. First only frames remains, then only text.
    manager_->DeselectAll(&onlyText);
    EXPECT_TRUE(manager_->SelectionExists(kFramesCSB, Exists::kExclusively));
    Select(kTextCSB);
    manager_->DeselectAllExcept(&onlyText);
    EXPECT_TRUE(manager_->SelectionExists(kTextCSB, Exists::kExclusively));
    manager_->DeselectAll();
    EXPECT_FALSE(manager_->SelectionExists(kInvalidClass, Exists::kAny));

    Select(kTextCSB);
    const ExpectedAssertions expected{"The csbKeep list is nil"};
    // A missing keep list is reported and then keeps nothing, so text is cleared as well.
    manager_->DeselectAllExcept(nullptr);
    EXPECT_FALSE(manager_->SelectionExists(kInvalidClass, Exists::kAny));
}

TEST_F(SelectionTest, PendingNotificationsRunOnceEachAndStopWhenTheUserIsWaiting)
{
    manager_->AddCSBNeedingToNotify(kTextCSB);
    // Added twice on purpose: the count of 1 below shows that a class waits only once.
    manager_->AddCSBNeedingToNotify(kTextCSB);
    manager_->AddCSBNeedingToNotify(kDefaultCSBBoss);
    CSB(kFramesCSB).notifyIsDone = false;
    manager_->AddCSBNeedingToNotify(kFramesCSB);

    const IdleInterruption userWaits = [] { return true; };
    // The interruption says yes at every question, yet text is notified, so one selection is
    // served before the pass stops. The default one and frames stay in the queue, hence the false.
    EXPECT_FALSE(manager_->NotifyPendingCSBs(&userWaits));
    EXPECT_EQ(CSB(kTextCSB).notified, 1);
    EXPECT_THAT(Log().calls, IsEmpty());

    // One that is not done stays for the next time.
    EXPECT_FALSE(manager_->NotifyPendingCSBs(nullptr));
    // The second pass has no interruption and takes up what was left: text is not notified again,
    // the default one logs its entry, and frames is notified but says it is not done, so the
    // result is false again.
    EXPECT_EQ(CSB(kTextCSB).notified, 1);
    EXPECT_THAT(Log().calls, ElementsAre("default attributes"));
    EXPECT_EQ(CSB(kFramesCSB).notified, 1);
    CSB(kFramesCSB).notifyIsDone = true;
    // Frames is the only one left. It now reports that it is done, which empties the queue and
    // gives true.
    EXPECT_TRUE(manager_->NotifyPendingCSBs(nullptr));
    EXPECT_EQ(CSB(kFramesCSB).notified, 2);

    const ExpectedAssertions expected{"isn't a CSB, ASB or the DefaultCSB"};
    manager_->AddCSBNeedingToNotify(IdFromName<ClassID>("Stranger"));
    // The unknown class was reported and not queued, so there is nothing left to do and the answer
    // is true.
    EXPECT_TRUE(manager_->NotifyPendingCSBs(nullptr));
}

/// Counts the selection messages of an abstract selection.
class MessageCounter final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID, ISubject*, ZqIID protocol, void* changedBy) override
    {
        // What `changedBy` points to depends on the protocol, so it is cast only for selection
        // messages. The type is copied out, so the message need not outlive the call.
        if (protocol == kSelectionMessageProtocol)
            types.push_back(static_cast<const SelectionMessage*>(changedBy)->GetMessageType());
    }

    std::vector<SelectionMessage::Type> types;
};

// The test creates its counter by the same name, so both strings must stay alike. The class is
// registered as IObserver, the interface by which a subject calls it.
const BossClass kCounter{IdFromName<ClassID>("TestMessageCounter"), {Implementation<MessageCounter>(IObserver::kIID)}};

TEST_F(SelectionTest, EmptyingTheSelectionIsAnnouncedAtIdleTimeUnlessSomethingIsSelectedFirst)
{
    const auto counter = CreateObject<MessageCounter>(IdFromName<ClassID>("TestMessageCounter"));
    InterfacePtr<ISubject>(manager_)->AttachObserver(counter, kSelectionMessageProtocol);

    Select(kTextCSB);
    // Clearing the last selection sends nothing at first; the single message comes with the next
    // NotifyPendingCSBs.
    Select(kTextCSB, false);
    EXPECT_THAT(counter->types, IsEmpty());
    EXPECT_TRUE(manager_->NotifyPendingCSBs(nullptr));
    EXPECT_THAT(counter->types, ElementsAre(SelectionMessage::Type::kSelectionChanged));

    Select(kTextCSB);
    Select(kTextCSB, false);
    // Selecting frames before idle time takes back the pending announcement, so the count stays at
    // 1 from the first round.
    Select(kFramesCSB);
    EXPECT_TRUE(manager_->NotifyPendingCSBs(nullptr));
    EXPECT_THAT(counter->types, testing::SizeIs(1));

    // Without a message of its own, the broadcast goes out as a change of attributes.
    manager_->BroadcastSelectionMessage(nullptr);
    EXPECT_THAT(counter->types, ElementsAre(SelectionMessage::Type::kSelectionChanged,
                                            SelectionMessage::Type::kSelectionAttributesChanged));
    // The manager lives on until the fixture is destroyed, while the counter's pointer ends with
    // this test, so it is detached first.
    InterfacePtr<ISubject>(manager_)->DetachObserver(counter, kSelectionMessageProtocol);
}

TEST_F(SelectionTest, OnlyLayoutSelectionsGetTheLayoutProvidersSelectionsAndNoteOnesSelectNothing)
{
    // The test providers answer only for the layout class, so this manager has no concrete
    // selections, and SelectAll finds no primary one to turn to. The fixture keeps it and shuts it
    // down.
    const auto note = MakeSelection(kNoteViewSelectionBoss);
    EXPECT_THAT(note->GetSuiteImplementations(Mode::kAllCSBs, IZqUnknown::kIID), IsEmpty());
    note->SelectAll(nullptr);
    EXPECT_FALSE(note->SelectionExists(kInvalidClass, Exists::kAny));
}

TEST_F(SelectionTest, ShutdownStopsTheConcreteSelectionsAndLetsTheDefaultOneGo)
{
    TestCSB& text = CSB(kTextCSB);
    manager_->Shutdown();
    EXPECT_EQ(text.shutdowns, 1);
    // The default selection is let go at shutdown, so asking for it afterwards is reported and
    // gives an empty list.
    const ExpectedAssertions expected{"fDefaultCSB is nil"};
    EXPECT_THAT(manager_->GetSuiteImplementations(Mode::kDefaultCSBOnly, IZqUnknown::kIID), IsEmpty());
}

TEST_F(SelectionTest, InitializingTwiceIsReported)
{
    const ExpectedAssertions expected{"already been initialized"};
    // Made without MakeSelection, which would already initialize it once. The fixture therefore
    // does not know this manager, and the test has to shut it down itself.
    const auto twice = CreateObject<ISelectionManager>(kNoteViewSelectionBoss);
    twice->Initialize(nullptr, UIDRef::gNull);
    twice->Initialize(nullptr, UIDRef::gNull);
    twice->Shutdown();
}

} // namespace
