/*
 * Checks how changes of selection suites are gathered, and how they are sent when the program is
 * idle. The first fixture drives the pending data on a test boss whose default selection takes its
 * database from a global, so the global has to be set before `Startup` and stay until `Shutdown`.
 * The second fixture drives the idle task under a virtual clock, against a manager that answers
 * from a script. In both, the object under test and its test double sit on one boss, and the tests
 * reach the double through the tested interface.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/ICSBSelection.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "platform/display/clock/Clock.h"
#include "plugin/selection/api/SelectionIDs.h"
#include "plugin/selection/broadcast/api/BroadcastIDs.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubCSBSelection.h"
#include "tests/support/StubSelectionManager.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

constexpr auto kPosterBoss = IdFromName<ClassID>("TestAttributePosterBoss");
constexpr auto kAbstractBoss = IdFromName<ClassID>("TestIdleAbstractSelectionBoss");
constexpr auto kItemBoss = IdFromName<ClassID>("TestIdleItemBoss");
constexpr auto kConcreteBoss = IdFromName<ClassID>("TestIdleConcreteSelectionBoss");

// Not owned. The fixture points it at its database before `Startup` and clears it after
// `Shutdown`, and one test swaps it in between.
IDataBase* gDataBase = nullptr;

/// Stands for the default concrete selection: it counts the notifications it is asked for.
class CountingDefaultCSB final : public CZqUnknown<IDefaultCSB> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override { }
    void Shutdown() override { }
    [[nodiscard]] IDataBase* GetDataBase() const override { return gDataBase; }
    [[nodiscard]] IZqUnknown* QueryDefaultSuiteObject() const override { return nullptr; }
    void BroadcastASBSuiteMessage(ZqIID, void*) override { }
    bool BroadcastPendingAttributes() override { return true; }
    void RequestNotification() override { ++requests; }
    void BroadcastSelectionMessage(SelectionMessage::Type, const SuiteBroadcastDataList*) override { }

    int requests = 0;
};

/// Stands for a concrete selection: it notes the mode of each notification it is asked for.
class NotingCSB final : public StubCSBSelection {
public:
    using StubCSBSelection::StubCSBSelection;

    [[nodiscard]] bool IsEnabled() const override { return enabled; }
    void RequestNotification(int32_t mode) override { modes.push_back(mode); }

    // Off at first, so a test can see what is asked for with no selection before it turns this on.
    bool enabled = false;
    std::vector<int32_t> modes;
};

/// Answers `NotifyPendingCSBs` from a script, and notes whether the idle broadcast was marked meanwhile.
class ScriptedManager final : public StubSelectionManager {
public:
    using StubSelectionManager::StubSelectionManager;

    bool NotifyPendingCSBs(const IdleInterruption*) override
    {
        // Read during the call, since the mark has to be there while the broadcast runs and gone
        // afterwards. Each call adds one entry, so the length of `marked` also tells how often the
        // task has run.
        marked.push_back(TessarySessionDataManager::GetInstance().GetValue(kSelectionIdleBroadcastKey).has_value());
        // A script that has run out answers true. With {false, true} the calls answer false, true,
        // and then true from there on.
        const bool done = answers.empty() || answers.front();
        if (!answers.empty())
            answers.erase(answers.begin());
        return done;
    }

    std::vector<bool> answers;
    std::vector<bool> marked;

    bool IsSuiteEnabled(ZqIID) const override { return true; }
    IZqUnknown* QuerySuite(ZqIID, bool) const override { return nullptr; }
};

/// Steps the item's value, and so makes a step of the history.
class StepCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override
    {
        // Works on the first item of the list, so the caller has to set a list whose first item
        // carries an integer value, as `kItemBoss` does.
        const InterfacePtr<IIntegerValue> value(GetItemList().GetRef(0));
        value->Set(value->Get() + 1);
    }
};

constexpr auto kStepCmdBoss = IdFromName<ClassID>("TestIdleStepCmdBoss");
const BossClass kStepCmd{kStepCmdBoss, {Implementation<StepCmd>()}};

// The counter shares the boss with the pending data, which is how the data finds whom to ask and
// how the fixture finds the counter.
const BossClass kPoster{kPosterBoss, {Implementation<CountingDefaultCSB>(), kSelectionIdleTaskDataImpl}};
// The task is offered under `kSelectionIdleTaskIID`, the id with which the second fixture asks for
// it.
const BossClass kAbstract{kAbstractBoss,
                          {Implementation<ScriptedManager>(), kSelectionIdleTaskImpl.As(kSelectionIdleTaskIID)}};
const BossClass kItem{kItemBoss, {kIntegerValueImpl}};
// A boss with both kinds of selection asks its concrete one.
const BossClass kConcrete{
    kConcreteBoss, {Implementation<NotingCSB>(), Implementation<CountingDefaultCSB>(), kSelectionIdleTaskDataImpl}};

struct Suite final : SelectionSuiteData { };

// Keeps the order of the list, so a comparison with {5, 9} checks the sorting as well as the
// content.
std::vector<int> Suites(const SuiteBroadcastDataList& list)
{
    std::vector<int> suites;
    for (const auto& entry : list)
        suites.push_back(static_cast<int>(ToNumber(entry.first)));
    return suites;
}

class IdleBroadcastTest : public testing::Test {
protected:
    IdleBroadcastTest()
    {
        // The members exist by now, but the data has not been started, so `Startup` is the first
        // step that can rely on this database.
        gDataBase = dataBase_.get();
        data_->Startup();
    }

    ~IdleBroadcastTest() override
    {
        // Reverse of the constructor: the data is shut down while its default selection can still
        // name the database.
        data_->Shutdown();
        gDataBase = nullptr;
    }

    /// Posts changes of these suites, as an observer of the selection's attributes does.
    void Post(std::initializer_list<int> suites)
    {
        data_->RequestBroadcast();
        SuiteBroadcastDataList posted;
        for (const int suite : suites)
            posted.emplace_back(static_cast<ZqIID>(suite), std::make_shared<Suite>());
        // The pending list is kept sorted by suite id, which the binary search relies on. With 5
        // pending, a post of 9 goes to the end, and another post of 5 leaves the first entry as it
        // is.
        auto& pending = *data_->GetSelAttrBroadcastData();
        for (auto& entry : posted) {
            const auto at =
                std::ranges::lower_bound(pending, entry.first, {}, &SuiteBroadcastDataList::value_type::first);
            if (at == pending.end() || at->first != entry.first)
                pending.insert(at, entry);
        }
    }

    /// A command that changes the document and posts changes of these suites.
    void PostInACommand(std::initializer_list<int> suites)
    {
        // The sequence stays open until the end of the method, so the post falls within the same
        // step as the command. That is what lets an undo of the step bring back these suites.
        const CmdUtils::SequenceContext sequence;
        const auto step = CmdUtils::CreateCommand(kStepCmdBoss);
        step->SetItemList(UIDList(item_));
        CmdUtils::ProcessCommand(step);
        // `Post` asks for a notification even when its list is empty, so a silent command has to
        // skip it altogether.
        if (suites.size())
            Post(suites);
    }

    display::VirtualTime time_;
    ExecutionContext context_;
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    // Made from `dataBase_`, so it has to be declared after it. In the same way `defaultCSB_` is
    // queried from `data_` and has to follow it.
    UIDRef item_{dataBase_.get(), dataBase_->NewUID(kItemBoss)};
    InterfacePtr<ISelectionIdleTaskData> data_ = CreateObject<ISelectionIdleTaskData>(kPosterBoss);
    InterfacePtr<CountingDefaultCSB> defaultCSB_{data_, IDefaultCSB::kIID};
};

TEST_F(IdleBroadcastTest, ABroadcastSendsWhatWasPendingAndKeepsOnlyNewsOfOtherSuites)
{
    Post({5, 9});
    // One post makes one request, though it names two suites.
    EXPECT_EQ(defaultCSB_->requests, 1);
    EXPECT_EQ(Suites(data_->BeginBroadcast()), (std::vector{5, 9}));
    // Beginning a broadcast hands the pending list over, which leaves room for news that arrives
    // during delivery.
    EXPECT_TRUE(data_->GetSelAttrBroadcastData()->empty());

    // An observer of the message posts again while it is delivered.
    Post({9, 12});
    // Pending now holds 9 and 12, while 5 and 9 are being sent. The end drops 9, since it was part
    // of this broadcast, and keeps 12 for the next one.
    data_->EndBroadcast();
    EXPECT_EQ(Suites(*data_->GetSelAttrBroadcastData()), (std::vector{12}));
    EXPECT_EQ(Suites(data_->BeginBroadcast()), (std::vector{12}));
    data_->EndBroadcast();
    EXPECT_TRUE(data_->IsEmpty());
}

TEST_F(IdleBroadcastTest, EitherPendingFlagKeepsItFromBeingEmptyUntilCleared)
{
    EXPECT_TRUE(data_->IsEmpty());
    // No suite is pending here: the flag alone counts as something to send.
    data_->SetPendingFlag2(true);
    EXPECT_FALSE(data_->IsEmpty());
    data_->ClearPendingFlag2();
    data_->SetPendingFlag1(true);
    Post({3});
    EXPECT_FALSE(data_->IsEmpty());
    // Takes away the flag and suite 3 in one call.
    data_->Clear();
    EXPECT_TRUE(data_->IsEmpty());
}

TEST_F(IdleBroadcastTest, BroadcastingTwiceAtOnceIsReportedAndStillSendsTheNewChanges)
{
    Post({5});
    data_->BeginBroadcast();
    Post({7});
    {
        // The first broadcast has not ended, so a second beginning is reported. It still answers
        // with both the 5 already handed out and the 7 posted since, so no change is lost.
        const ExpectedAssertions expected{"!fBroadCasting"};
        EXPECT_EQ(Suites(data_->BeginBroadcast()), (std::vector{5, 7}));
    }
    // One end closes the broadcast even after two beginnings. The next end therefore has nothing
    // to close, and is the one expected to be reported.
    data_->EndBroadcast();
    const ExpectedAssertions expected{"fBroadCasting"};
    data_->EndBroadcast();
}

TEST_F(IdleBroadcastTest, UndoAndRedoPostTheChangesOfTheCommandAgain)
{
    Post({2}); // Before the command: not its own.
    PostInACommand({5, 9});
    PostInACommand({}); // Posts nothing, so its undo posts nothing.
    // Empties the pending list of 2, 5 and 9, so whatever is found there later was put there by
    // undo or redo.
    data_->BeginBroadcast();
    data_->EndBroadcast();
    const int requestsBefore = defaultCSB_->requests;

    const auto history = FromSession<IUndoHistory>();
    // Takes back the later command, the one without suites, so nothing is posted.
    history->Undo(1, item_);
    EXPECT_TRUE(data_->GetSelAttrBroadcastData()->empty());
    history->Undo(1, item_);
    EXPECT_EQ(Suites(*data_->GetSelAttrBroadcastData()), (std::vector{5, 9}));
    // The two undos made one request between them, since the silent one asks for none.
    EXPECT_EQ(defaultCSB_->requests, requestsBefore + 1);

    // Without this the suites left by the undo would hide a redo that posts nothing.
    data_->Clear();
    history->Redo(1, item_);
    EXPECT_EQ(Suites(*data_->GetSelAttrBroadcastData()), (std::vector{5, 9}));
    EXPECT_EQ(defaultCSB_->requests, requestsBefore + 2);
}

TEST_F(IdleBroadcastTest, ADatabaseWithoutUndoRecordsNothing)
{
    // The fixture has already started the data with its own database. It is stopped before the
    // switch, so that each `Startup` and its `Shutdown` see the same database.
    data_->Shutdown();
    auto plain = DBUtils::CreateDataBase({"TEST", IDataBase::kNoUndoSupport});
    gDataBase = plain.get();
    data_->Startup();
    Post({4});
    EXPECT_EQ(Suites(*data_->GetSelAttrBroadcastData()), (std::vector{4}));
    // `plain` ends with this test, so the data has to let go of it first. The fixture's database
    // is then put back, because the destructor shuts the data down once more.
    data_->Shutdown();
    gDataBase = dataBase_.get();
    data_->Startup();
}

TEST(ConcreteSelectionIdleDataTest, AsksItsConcreteSelectionWithTheModeOfEachReason)
{
    // This test has no fixture, so it brings its own context, declared first so that it outlives
    // the objects made in it.
    const ExecutionContext context;
    const auto data = CreateObject<ISelectionIdleTaskData>(kConcreteBoss);
    const InterfacePtr<NotingCSB> csb(data, ICSBSelection::kIID);
    const InterfacePtr<CountingDefaultCSB> defaultCSB(data, IDefaultCSB::kIID);
    ASSERT_TRUE(csb && defaultCSB);

    // Without a selection only posted changes are asked for.
    data->RefreshNotification();
    data->SetPendingFlag2(true);
    data->RequestBroadcast();
    // The refresh and the flag have asked for nothing. The single 1 comes from `RequestBroadcast`.
    EXPECT_EQ(csb->modes, (std::vector<int32_t>{1}));
    // The flag is kept even though no notification was asked for on its account.
    EXPECT_TRUE(data->GetPendingFlag2());

    csb->enabled = true;
    data->RefreshNotification();
    data->SetPendingFlag2(false);
    data->RequestBroadcast();
    // After the earlier 1, the refresh adds 0, the change of the flag adds 2, even though it
    // clears it, and the posted change adds 1.
    EXPECT_EQ(csb->modes, (std::vector<int32_t>{1, 0, 2, 1}));
    EXPECT_FALSE(data->GetPendingFlag2());
    EXPECT_EQ(defaultCSB->requests, 0);
}

class SelectionIdleTaskTest : public testing::Test {
protected:
    display::VirtualTime time_;
    ExecutionContext context_;
    InterfacePtr<IIdleTask> task_ = CreateObject<IIdleTask>(kAbstractBoss, kSelectionIdleTaskIID);
    InterfacePtr<ScriptedManager> manager_{task_, ISelectionManager::kIID};
    InterfacePtr<IIdleTaskManager> idle_ = FromSession<IIdleTaskManager>();
};

TEST_F(SelectionIdleTaskTest, RunsAtItsFirstTimeUntilNothingIsPendingAndIsMarkedOnlyMeanwhile)
{
    // The first run reports that something is left, and the second that all is done.
    manager_->answers = {false, true};
    task_->InstallTask(250);
    display::Clock::Advance(100ms);
    task_->InstallTask(250); // Waiting already: the first time stands.
    // The clock stands at 249 ms. The task was installed at 0 and is due at 250; had the second
    // request counted, it would be due at 350.
    display::Clock::Advance(149ms);
    idle_->RunIdleTasks();
    EXPECT_TRUE(manager_->marked.empty());

    display::Clock::Advance(1ms);
    idle_->RunIdleTasks();
    EXPECT_EQ(manager_->marked, (std::vector{true}));
    // The clock has not moved since the first run: a task with something left is due again at
    // once.
    idle_->RunIdleTasks();
    EXPECT_EQ(manager_->marked, (std::vector{true, true}));
    EXPECT_FALSE(idle_->HasTask(task_));
    EXPECT_FALSE(TessarySessionDataManager::GetInstance().GetValue(kSelectionIdleBroadcastKey).has_value());

    // Done: the next request installs it again.
    task_->InstallTask(250);
    EXPECT_TRUE(idle_->HasTask(task_));
    task_->UninstallTask();
    EXPECT_FALSE(idle_->HasTask(task_));
}

TEST_F(SelectionIdleTaskTest, AnswersARunAgainWhileSomethingIsPending)
{
    manager_->answers = {false};
    // The scripted false becomes 0, so the task is to run again without a wait. The script is then
    // used up, so the next run finds nothing left and answers `kEndOfTime`.
    EXPECT_EQ(task_->RunTask(0, {}), 0u);
    EXPECT_EQ(task_->RunTask(0, {}), IIdleTask::kEndOfTime);
    EXPECT_STREQ(task_->TaskName(), "ASB Selection IdleTask");
}

} // namespace
