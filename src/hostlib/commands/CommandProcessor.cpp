/*
 * Runs commands inside a stack of open sequences, innermost last, and keeps a queue of commands
 * for later. Each command gets its own sequence; the outermost and the abortable ones carry the
 * transaction that commits or aborts the changes. Failure travels outwards through the global
 * error, and lazy observers are told once the stack is empty.
 */
#include "hostlib/commands/CommandProcessor.h"

#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"

namespace {

const AddIn kOnSession{kSessionBoss, {Implementation<CommandProcessor>()}};

bool LacksName(const Sequence& sequence)
{
    return !sequence.stepName || sequence.stepName->IsEmpty();
}

} // namespace

CommandProcessor::~CommandProcessor()
{
    ASSERT_MSG(open_.empty(), "A command sequence was never ended");
    while (!open_.empty())
        open_.pop_back();
}

CommandProcessor* CommandProcessor::Get()
{
    return static_cast<CommandProcessor*>(FromSession<IHostWorkQueue>().get());
}

ErrorCode CommandProcessor::Process(ICommand& command)
{
    const auto keepAlive = InterfacePtr<ICommand>::Retain(&command);
    const bool undoable = command.GetUndoability() == ICommand::kRegularUndo;
    Sequence* sequence = undoable ? Begin(Sequence::Kind::kPlain) : Begin(Sequence::Kind::kAutoUndo);
    try {
        if (undoable)
            sequence->SetName(command.GetName());
        command.DoImmediate();
    } catch (...) {
        // A command nested in another sequence has no transaction of its own, so aborting it takes
        // nothing back yet. The error left standing makes the enclosing sequence fail at its end,
        // unless it is cleared before.
        ErrorUtils::ZqSetGlobalErrorCode(kFailure);
        End(sequence, true);
        throw;
    }
    return End(sequence, false);
}

void CommandProcessor::Schedule(ICommand& command)
{
    ScheduledCommand entry{InterfacePtr<ICommand>::Retain(&command)};
    // Without a target database the command runs regardless. A database that is not open gets an
    // empty pointer, which counts as expired, so `ProcessSecondary` drops the command as if the
    // database had gone since.
    if (IDataBase* target = command.GetTargetDataBase())
        entry.target = DBUtils::IsOpen(target) ? target->weak_from_this() : std::weak_ptr<IDataBase>();
    scheduled_.push_back(std::move(entry));
}

Sequence* CommandProcessor::Begin(Sequence::Kind kind, const ZqString& name)
{
    auto sequence = std::make_unique<Sequence>();
    sequence->kind = kind;
    sequence->earlierError = ErrorUtils::TakeGlobalError();
    if (!name.IsEmpty())
        sequence->SetName(name);
    if (open_.empty() || kind == Sequence::Kind::kAbortable)
        sequence->transaction.emplace();
    return open_.emplace_back(std::move(sequence)).get();
}

ErrorCode CommandProcessor::End(const ICommandSequence* sequence, bool abort)
{
    const ErrorCode error = Unwind(sequence, abort);
    if (open_.empty())
        NotifyLazyObservers();
    return error;
}

ErrorCode CommandProcessor::Unwind(const ICommandSequence* sequence, bool abort)
{
    // Only addresses are compared, because a sequence that has ended is already destroyed.
    if (std::ranges::none_of(open_, [&](const auto& each) { return each.get() == sequence; })) {
        ASSERT_FAIL("The command sequence has already ended");
        return kFailure;
    }

    ASSERT_MSG(open_.back().get() == sequence, "A command sequence ends before those inside it");
    while (open_.back().get() != sequence)
        EndInnermost(abort);
    return EndInnermost(abort);
}

ErrorCode CommandProcessor::EndInnermost(bool abort)
{
    const auto sequence = std::move(open_.back());
    open_.pop_back();

    const ErrorUtils::GlobalError error = ErrorUtils::TakeGlobalError();
    const bool failed = abort || error.code != kSuccess;
    if (failed || sequence->kind == Sequence::Kind::kAutoUndo
        || sequence->undoability == ICommandSequence::Undoability::kAutoUndo)
        sequence->stepName.reset();
    // With commands A and B in an unnamed sequence, A's name goes up and B then finds the place
    // taken.
    if (sequence->stepName && !open_.empty() && LacksName(*open_.back()))
        open_.back()->stepName = sequence->stepName;

    if (sequence->transaction && failed)
        sequence->transaction->Abort();
    else if (sequence->transaction)
        sequence->transaction->Commit(sequence->stepName);

    // If error 5 stood before and all went well inside, the caller is told `kSuccess` and 5 is set
    // again; an error from inside replaces it.
    const ErrorUtils::GlobalError& standing = error.code != kSuccess ? error : sequence->earlierError;
    ErrorUtils::ZqSetGlobalErrorCode(standing.code, standing.message);
    return error.code;
}

void CommandProcessor::NotifyLazyObservers()
{
    if (!HasLazyNotifications())
        return;

    // What the observers change in answer belongs to the step that they were told of.
    const Sequence* answers = Begin(Sequence::Kind::kAutoUndo);
    DeliverLazyNotifications();
    // `End` would find the stack empty and start another notification from within this one.
    Unwind(answers, false);
}

bool CommandProcessor::ProcessPrimary()
{
    NotifyLazyObservers();
    return true;
}

bool CommandProcessor::ProcessSecondary()
{
    if (scheduled_.empty())
        return true;

    const ScheduledCommand next = std::move(scheduled_.front());
    // The entry leaves the queue before it runs, since the command may itself schedule others.
    scheduled_.pop_front();
    if (!next.target || !next.target->expired())
        Process(*next.command);
    return false;
}
