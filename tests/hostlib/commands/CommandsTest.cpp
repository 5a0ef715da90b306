/*
 * Drives the command processor, its undo history and its observers through one small command that
 * stores an integer in a counter boss. The fixture creates a session, a database and a counter,
 * and its helpers process commands on that counter and step its history. Since a command's name
 * carries the value it sets, the list of undo names shows which steps exist and which command
 * named them. The closing test attaches a handler that logs the counter's value as steps are
 * undone, redone and aborted.
 */
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "tests/hostlib/observers/ScriptedObserver.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kCounterBoss = IdFromName<ClassID>("CounterBoss");
constexpr auto kSetCounterCmdBoss = IdFromName<ClassID>("SetCounterCmdBoss");

/// Sets the counter and then, for a negative value, fails.
class SetCounterCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override
    {
        const int32_t value = GetData<IIntegerValue>(this);
        Counter()->Set(value);
        // The value is already stored when the error is raised, so a failing command leaves a real
        // change for the processor to take back.
        if (value < 0)
            ErrorUtils::ZqSetGlobalErrorCode(kDiskFullError);
    }

    void DoNotify() override { Broadcast(Counter(), IIntegerValue::kIID); }
    ZqString CreateName() override { return "Set " + ZqString::AsNumber(GetData<IIntegerValue>(this)); }
    // The target is the first entry of the item list, so that list must be set before the command
    // is processed.
    InterfacePtr<IIntegerValue> Counter() const { return InterfacePtr<IIntegerValue>(GetItemList().GetRef(0)); }
};

const BossClass kCounter{kCounterBoss, {kIntegerValueImpl, kSubjectImpl}};
// The command boss has an integer value of its own beside the counter's; GetData on the command
// reads this one.
const BossClass kSetCounterCmd{kSetCounterCmdBoss, {Implementation<SetCounterCmd>(), kIntegerValueImpl}};

// Hands back an unprocessed command, so a test can either process it at once or schedule it.
InterfacePtr<ICommand> MakeSet(const UIDRef& counter, int32_t value)
{
    auto command = CmdUtils::CreateCommand(kSetCounterCmdBoss);
    command->SetItemList(UIDList(counter));
    SetData<IIntegerValue>(command, value);
    return command;
}

UIDRef NewCounter(IDataBase& dataBase)
{
    return {&dataBase, dataBase.NewUID(kCounterBoss)};
}

int32_t ValueOf(const UIDRef& counter)
{
    return InterfacePtr<IIntegerValue>(counter)->Get();
}

class CommandsTest : public testing::Test {
protected:
    // The error code is global state: a failure left by one test would otherwise reach the next.
    ~CommandsTest() override { ErrorUtils::ZqSetGlobalErrorCode(kSuccess); }

    ErrorCode Set(int32_t value) { return CmdUtils::ProcessCommand(MakeSet(counter_, value)); }
    int32_t Value() const { return ValueOf(counter_); }
    void Undo(int32_t steps = 1) { history_->Undo(steps, counter_); }
    void Redo(int32_t steps = 1) { history_->Redo(steps, counter_); }

    std::vector<ZqString> UndoNames() const
    {
        // Step 0 is the newest, so the list runs backwards in time: Set(1) and then Set(3) as
        // separate steps give "Set 3", "Set 1".
        std::vector<ZqString> names;
        for (int32_t i = 0; i < history_->GetUndoStepCount(counter_); ++i)
            names.push_back(history_->GetUndoStepName(i, counter_));
        return names;
    }

    InterfacePtr<ScriptedObserver> Observe(Attachment type)
    {
        auto observer = ScriptedObserver::Create();
        InterfacePtr<ISubject>(counter_)->AttachObserver(observer, IIntegerValue::kIID, type);
        return observer;
    }

    // Comes before history_, whose initializer already asks the session for the history. Members
    // are destroyed in reverse order, so the session also outlasts the database.
    ExecutionContext context_;
    InterfacePtr<IUndoHistory> history_ = FromSession<IUndoHistory>();
    std::shared_ptr<IDataBase> dataBase_ = DBUtils::CreateDataBase({"TEST"});
    UIDRef counter_ = NewCounter(*dataBase_);
};

TEST_F(CommandsTest, ASequenceIsOneNamedStepThatUndoesAndRedoes)
{
    Set(1);
    {
        const CmdUtils::SequenceContext sequence("Count");
        Set(2);
        Set(3);
        // While a sequence is open nothing can be undone, not even the finished "Set 1" before it.
        EXPECT_FALSE(history_->CanUndo(counter_));
    }
    {
        // A sequence without a name takes that of its first command, here "Set 4".
        const CmdUtils::SequenceContext unnamed;
        Set(4);
        Set(5);
    }
    EXPECT_THAT(UndoNames(), ElementsAre("Set 4", "Count", "Set 1"));

    // Two steps back run through "Set 4" (5 to 3) and "Count" (3 to 1).
    Undo(2);
    EXPECT_EQ(Value(), 1);
    EXPECT_EQ(history_->GetRedoStepName(0, counter_), "Count");
    Redo();
    EXPECT_EQ(Value(), 3);
    // A new command drops the steps that were waiting to be redone, here "Set 4".
    Set(6);
    EXPECT_FALSE(history_->CanRedo(counter_));
    // Asking for more steps than exist is no error: the three that remain are undone and the
    // counter is back at its initial 0.
    Undo(99);
    EXPECT_EQ(Value(), 0);
}

TEST_F(CommandsTest, AnAbortTakesBackOnlyItsOwnSequence)
{
    {
        const CmdUtils::SequenceContext outer;
        Set(1);
        UIDRef made;
        {
            // Leaves its scope without End(), which aborts it: the value, the new boss and the
            // counter's deletion are all taken back, while the outer Set(1) stays.
            const CmdUtils::AbortableSequence abandoned("Never");
            Set(2);
            made = NewCounter(*dataBase_);
            dataBase_->DeleteUID(counter_.GetUID());
        }
        EXPECT_EQ(Value(), 1);
        EXPECT_FALSE(made.ExistsInDB());

        CmdUtils::AbortableSequence kept;
        Set(3);
        // End() keeps the change, which joins the outer sequence. Both values therefore form one
        // step, undone from 3 straight to 0.
        kept.End();
    }
    EXPECT_THAT(UndoNames(), ElementsAre("Set 1"));
    Undo();
    EXPECT_EQ(Value(), 0);
    Redo();
    EXPECT_EQ(Value(), 3);
}

TEST_F(CommandsTest, AFailureTakesBackItsSequenceButNoLaterCommand)
{
    const auto observer = Observe(Attachment::kRegular);
    {
        const CmdUtils::SequenceContext sequence;
        Set(1);
        EXPECT_EQ(Set(-1), kDiskFullError);
        // Reports success although the sequence has already failed, yet goes with the rest when
        // the sequence ends: the value is 0 and no step remains.
        EXPECT_EQ(Set(2), kSuccess);
    }
    EXPECT_EQ(Value(), 0);
    EXPECT_EQ(observer->updates, 2);
    EXPECT_THAT(UndoNames(), IsEmpty());

    EXPECT_EQ(Set(3), kSuccess);
    EXPECT_EQ(Value(), 3);
    // The message of the earlier failure is still there, although Set(3) has succeeded since.
    EXPECT_EQ(FromSession<IGlobalErrorState>()->GetErrorString(), "There is not enough space on the disk.");
}

TEST_F(CommandsTest, AnExceptionTakesBackItsCommand)
{
    const auto observer = Observe(Attachment::kRegular);
    // The observer throws during notification, when the counter already holds 1. The exception
    // must pass through to the caller and the value must still go back to 0.
    observer->onUpdate = [] { throw std::runtime_error("unexpected"); };
    EXPECT_THROW(Set(1), std::runtime_error);
    EXPECT_EQ(Value(), 0);
}

TEST_F(CommandsTest, UndoBringsBackTheVeryBossThatWasDeleted)
{
    Set(1);
    // Taken before the deletion, so the checks after Undo tell the same boss brought back from a
    // fresh one under the same UID.
    const InterfacePtr<IIntegerValue> held(counter_);
    {
        const CmdUtils::SequenceContext sequence("Delete");
        Set(2);
        dataBase_->DeleteUID(counter_.GetUID());
    }
    Undo();
    EXPECT_EQ(GetUIDRef(held), counter_);
    EXPECT_EQ(held->Get(), 1);
    Redo();
    EXPECT_FALSE(counter_.ExistsInDB());
}

TEST_F(CommandsTest, ModifiedFollowsTheHistoryAndWhatIsUndoneIsSaved)
{
    const TempFolder folder;
    Set(1);
    ASSERT_EQ(dataBase_->SaveAs(TyFile(folder / "file")), kSuccess);
    Set(2);
    Undo();
    EXPECT_FALSE(dataBase_->IsModified());

    // A change that undo does not cover must not be taken for saved.
    Redo();
    // Made outside a command, so it belongs to no step and stays after the undo. The history is
    // then back at the saved point, but the file lacks this boss.
    NewCounter(*dataBase_);
    Undo();
    EXPECT_TRUE(dataBase_->IsModified());

    Undo();
    ASSERT_EQ(dataBase_->Save(), kSuccess);
    const auto reopened = DBUtils::OpenDataBase(dataBase_->GetSysFile(), {"TEST"}).dataBase;
    EXPECT_EQ(ValueOf({reopened.get(), counter_.GetUID()}), 0);
}

TEST_F(CommandsTest, EachDataBaseHasItsOwnHistory)
{
    const auto other = DBUtils::CreateDataBase({"TEST"});
    const UIDRef otherCounter = NewCounter(*other);
    Set(1);
    CmdUtils::ProcessCommand(MakeSet(otherCounter, 2));
    // This history has a single step, so the second one asked for must not spill over into the
    // other database.
    Undo(2);
    EXPECT_EQ(ValueOf(otherCounter), 2);
    EXPECT_FALSE(history_->CanUndo(UIDRef()));
}

TEST_F(CommandsTest, LazyObserversFollowUndoAndTheirAnswersMakeNoStep)
{
    const UIDRef mirror = NewCounter(*dataBase_);
    const auto observer = Observe(Attachment::kLazy);
    std::vector<int32_t> seen;
    // Lazy observers hear of a whole sequence once, hence a first entry of 2 and none of 1. The
    // answering command must also leave the redo steps alone, or the Redo after the Undo would
    // have nothing to do.
    observer->onLazyUpdate = [&](auto) {
        seen.push_back(Value());
        CmdUtils::ProcessCommand(MakeSet(mirror, Value()));
    };
    {
        const CmdUtils::SequenceContext sequence;
        Set(1);
        Set(2);
    }
    Undo();
    Redo();
    Set(3);
    EXPECT_THAT(seen, ElementsAre(2, 0, 2, 3));
    EXPECT_THAT(UndoNames(), ElementsAre("Set 3", "Set 1"));
}

TEST_F(CommandsTest, ScheduledCommandsRunInOrderUnlessTheirDataBaseHasClosed)
{
    auto closing = DBUtils::CreateDataBase({"TEST"});
    CmdUtils::ScheduleCommand(MakeSet(counter_, 1));
    CmdUtils::ScheduleCommand(MakeSet(NewCounter(*closing), 2));
    CmdUtils::ScheduleCommand(MakeSet(counter_, 3));
    // Scheduling has run nothing yet. The command whose database is gone is passed over without an
    // error, and the others each become a step.
    closing.reset();
    EXPECT_EQ(Value(), 0);

    EXPECT_EQ(CmdUtils::ProcessScheduledCommands(), kSuccess);
    EXPECT_THAT(UndoNames(), ElementsAre("Set 3", "Set 1"));
}

TEST_F(CommandsTest, ASequenceEndedOutOfOrderTakesTheInnerOnesWithIt)
{
    const ExpectedAssertions expected{"before those inside"};
    ICommandSequence* outer = CmdUtils::BeginCommandSequence();
    EXPECT_TRUE(CmdUtils::BeginAbortableCmdSeq());
    Set(1);
    // The abortable sequence inside is still open here. Ending the outer one closes both and keeps
    // Set(1) as a step.
    CmdUtils::EndCommandSequence(outer);
    EXPECT_TRUE(history_->CanUndo(counter_));
}

/// Notes what it is told, and the counter's value at that moment.
struct Follower final : IInvalHandler {
    // Cookie and SecondPhase refer to the Follower instead of copying it, so it must be alive
    // whenever one of them is called.
    struct Cookie final : IInvalCookie {
        explicit Cookie(Follower& owner)
            : follower(owner)
        {
        }
        void BeforeUndo() override { follower.Note("before undo"); }
        void AfterRedo() override { follower.Note("after redo"); }
        Follower& follower;
    };

    struct SecondPhase final : ISecondPhaseUndoRedo {
        explicit SecondPhase(Follower& owner)
            : follower(owner)
        {
        }
        void Do() override { follower.Note("second phase"); }
        Follower& follower;
    };

    explicit Follower(const UIDRef& followed)
        : counter(followed)
    {
    }
    std::unique_ptr<IInvalCookie> EndCollectingInvals() override { return std::make_unique<Cookie>(*this); }
    void AfterAbort() override
    {
        // The note waits for the second phase, when the old value is back: the failed Set(-1) is
        // logged as "second phase 1".
        counter.GetDataBase()->GetSecondPhaseUndoRegistry().Register(this, std::make_shared<SecondPhase>(*this));
    }
    void Note(const std::string& event) { log.push_back(event + ' ' + std::to_string(ValueOf(counter))); }

    UIDRef counter;
    std::vector<std::string> log;
};

TEST_F(CommandsTest, InvalHandlersFollowTheHistoryUntilDetached)
{
    Follower follower(counter_);
    DBUtils::AttachInvalHandler(dataBase_.get(), &follower);
    // Collecting can start only inside an open sequence; the same call succeeds a few lines on.
    EXPECT_FALSE(DBUtils::StartCollectingInvals(dataBase_.get(), &follower));
    {
        const CmdUtils::SequenceContext sequence;
        EXPECT_TRUE(DBUtils::StartCollectingInvals(dataBase_.get(), &follower));
        Set(1);
    }
    Undo();
    Redo();
    Set(-1);
    DBUtils::DetachInvalHandler(dataBase_.get(), &follower);
    // After detaching, this undo must add no further "before undo" entry to the log.
    Undo();
    EXPECT_THAT(follower.log, ElementsAre("before undo 1", "after redo 1", "second phase 1"));
}

} // namespace
