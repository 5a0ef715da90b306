#pragma once

#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/commands/ICommand.h"

#include <utility>

/// Commands that are undone as one step. It belongs to the command processor and is gone once it has ended.
class ICommandSequence {
public:
    /// Without a name, the step takes that of the first undoable command.
    virtual void SetName(const ZqString& name) = 0;

    /// Regular undo, the default, makes the sequence one step of Edit > Undo; auto undo folds it into the step
    /// before, as changes that follow from that step.
    enum class Undoability : int32_t { kAutoUndo = 0, kRegularUndo = 1 };
    virtual void SetUndoability(Undoability undoability) = 0;

protected:
    ~ICommandSequence() = default;
};

/// A sequence whose changes can be taken back without those of the sequences around it.
class IAbortableCmdSeq : public ICommandSequence {
protected:
    ~IAbortableCmdSeq() = default;
};

/// Runs commands, on the main thread.
///
/// A global error that arises in the outermost command or sequence, or in an abortable one, and is still set at its
/// end, takes back all of its changes. An error from before is set aside meanwhile and fails nothing.
namespace CmdUtils {

/// Empty when nobody has declared the class.
[[nodiscard]] InterfacePtr<ICommand> CreateCommand(ClassID commandClass);
/// Answers the command's error, which stays set as the global one.
ErrorCode ProcessCommand(ICommand* command);
/// Has the main loop process the command after the current event, in the order of scheduling.
ErrorCode ScheduleCommand(ICommand* command);
/// Does what the main loop would, stopping at the first failure.
ErrorCode ProcessScheduledCommands();

// Sequences nest, and may stay open over several events. Where one scope holds a sequence, use a guard from below.
[[nodiscard]] ICommandSequence* BeginCommandSequence(const ZqString& name = {});
[[nodiscard]] IAbortableCmdSeq* BeginAbortableCmdSeq(const ZqString& name = {});
/// Makes no step of its own. Stored state may be changed in it directly, without a command.
[[nodiscard]] ICommandSequence* BeginAutoUndoSequence();
void EndCommandSequence(ICommandSequence* sequence);
void AbortCommandSequence(IAbortableCmdSeq* sequence);

/// A sequence that ends with its scope.
class SequenceContext {
public:
    explicit SequenceContext(const ZqString& name = {})
        : sequence_(BeginCommandSequence(name))
    {
    }
    SequenceContext(const SequenceContext&) = delete;
    SequenceContext& operator=(const SequenceContext&) = delete;
    ~SequenceContext() { EndCommandSequence(sequence_); }

private:
    ICommandSequence* sequence_;
};

/// An automatic undo sequence that ends with its scope.
class AutoUndoSequencePtr {
public:
    AutoUndoSequencePtr() = default;
    AutoUndoSequencePtr(const AutoUndoSequencePtr&) = delete;
    AutoUndoSequencePtr& operator=(const AutoUndoSequencePtr&) = delete;
    ~AutoUndoSequencePtr() { EndCommandSequence(sequence_); }

private:
    ICommandSequence* sequence_ = BeginAutoUndoSequence();
};

/// A sequence that is aborted when its scope is left without `End`.
class AbortableSequence {
public:
    explicit AbortableSequence(const ZqString& name = {})
        : sequence_(BeginAbortableCmdSeq(name))
    {
    }
    AbortableSequence(const AbortableSequence&) = delete;
    AbortableSequence& operator=(const AbortableSequence&) = delete;
    ~AbortableSequence() { Abort(); }

    void End() { EndCommandSequence(std::exchange(sequence_, nullptr)); }
    void Abort() { AbortCommandSequence(std::exchange(sequence_, nullptr)); }

private:
    IAbortableCmdSeq* sequence_;
};

} // namespace CmdUtils
