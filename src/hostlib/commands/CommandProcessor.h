#pragma once

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/IHostWorkQueue.h"
#include "hostlib/database/Transaction.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <deque>

/// A command or a sequence that is under way.
struct Sequence final : IAbortableCmdSeq {
    enum class Kind { kPlain, kAbortable, kAutoUndo };

    void SetName(const ZqString& name) override { stepName = name; }
    void SetUndoability(Undoability value) override { undoability = value; }

    Kind kind = Kind::kPlain;
    Undoability undoability = Undoability::kRegularUndo;
    /// None until it is named or something undoable has happened in it.
    std::optional<ZqString> stepName;
    ErrorUtils::GlobalError earlierError;
    /// Only where changes may have to be taken back: a snapshot for each command would be too dear.
    std::optional<Transaction> transaction;
};

/// What stands behind `CmdUtils`: the sequences that are open and the commands that wait.
class CommandProcessor final : public CZqUnknown<IHostWorkQueue> {
public:
    using CZqUnknown::CZqUnknown;
    ~CommandProcessor() override;

    /// The session's; null without one.
    [[nodiscard]] static CommandProcessor* Get();

    ErrorCode Process(ICommand& command);
    void Schedule(ICommand& command);

    Sequence* Begin(Sequence::Kind kind, const ZqString& name = {});
    ErrorCode End(const ICommandSequence* sequence, bool abort);
    [[nodiscard]] bool IsBusy() const { return !open_.empty(); }

    bool ProcessPrimary() override;
    bool ProcessSecondary() override;

private:
    struct ScheduledCommand {
        InterfacePtr<ICommand> command;
        std::optional<std::weak_ptr<IDataBase>> target;
    };

    /// Ends a sequence, and any that were left open inside it.
    ErrorCode Unwind(const ICommandSequence* sequence, bool abort);
    ErrorCode EndInnermost(bool abort);
    void NotifyLazyObservers();

    std::vector<std::unique_ptr<Sequence>> open_;
    std::deque<ScheduledCommand> scheduled_;
};
