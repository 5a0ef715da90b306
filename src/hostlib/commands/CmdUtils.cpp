/*
 * Forwards the free functions to the session's command processor, which holds the open sequences
 * and the queue of scheduled commands. Without a processor, beginning a sequence yields null, and
 * processing or scheduling a command yields `kFailure`.
 */
#include "hostlib/commands/CmdUtils.h"

#include "hostlib/commands/CommandProcessor.h"
#include "hostlib/object_model/CreateObject.h"

namespace {

Sequence* Begin(Sequence::Kind kind, const ZqString& name)
{
    CommandProcessor* processor = CommandProcessor::Get();
    return processor ? processor->Begin(kind, name) : nullptr;
}

// Null is accepted and does nothing: it is what beginning without a processor gives, and what
// `AbortableSequence` passes from its destructor after `End`.
void End(const ICommandSequence* sequence, bool abort)
{
    if (CommandProcessor* processor = sequence ? CommandProcessor::Get() : nullptr)
        processor->End(sequence, abort);
}

} // namespace

namespace CmdUtils {

InterfacePtr<ICommand> CreateCommand(ClassID commandClass)
{
    return CreateObject<ICommand>(commandClass);
}

ErrorCode ProcessCommand(ICommand* command)
{
    CommandProcessor* processor = CommandProcessor::Get();
    return processor && command ? processor->Process(*command) : kFailure;
}

ErrorCode ScheduleCommand(ICommand* command)
{
    CommandProcessor* processor = CommandProcessor::Get();
    if (!processor || !command)
        return kFailure;
    processor->Schedule(*command);
    return kSuccess;
}

ErrorCode ProcessScheduledCommands()
{
    CommandProcessor* processor = CommandProcessor::Get();
    if (!processor)
        return kFailure;

    processor->ProcessPrimary();
    // `ProcessSecondary` takes one entry per call and answers true only once the queue is empty,
    // so commands scheduled meanwhile run too. An error already set on entry leaves the scheduled
    // commands waiting.
    while (ErrorUtils::ZqGetGlobalErrorCode() == kSuccess && !processor->ProcessSecondary()) { }
    return ErrorUtils::ZqGetGlobalErrorCode();
}

ICommandSequence* BeginCommandSequence(const ZqString& name)
{
    return Begin(Sequence::Kind::kPlain, name);
}

IAbortableCmdSeq* BeginAbortableCmdSeq(const ZqString& name)
{
    return Begin(Sequence::Kind::kAbortable, name);
}

ICommandSequence* BeginAutoUndoSequence()
{
    return Begin(Sequence::Kind::kAutoUndo, {});
}

void EndCommandSequence(ICommandSequence* sequence)
{
    End(sequence, false);
}

void AbortCommandSequence(IAbortableCmdSeq* sequence)
{
    End(sequence, true);
}

} // namespace CmdUtils
