/*
 * Answers the session's undo and redo requests from the history of the target's database. Both
 * directions share the same helpers, told apart by a `Direction`. Each call looks the history up
 * again and nothing is kept between calls; a target whose database isn't found counts zero steps,
 * gives empty names and can't step.
 */
#include "hostlib/commands/CommandProcessor.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/DataBase.h"
#include "hostlib/session/ISession.h"

namespace {

using enum Direction;

History* HistoryOf(const UIDRef& target)
{
    DataBase* dataBase = DataBase::Find(target.GetDataBase());
    return dataBase ? &dataBase->GetHistory() : nullptr;
}

int32_t CountSteps(Direction direction, const UIDRef& target)
{
    const History* history = HistoryOf(target);
    return history ? static_cast<int32_t>(history->CountSteps(direction)) : 0;
}

ZqString StepName(Direction direction, int32_t index, const UIDRef& target)
{
    const History* history = HistoryOf(target);
    // A negative index must be caught before the cast, which would turn -1 into the largest
    // `size_t`.
    return history && index >= 0 ? history->GetStepName(direction, static_cast<size_t>(index)) : ZqString();
}

bool CanStep(Direction direction, const UIDRef& target)
{
    return CountSteps(direction, target) > 0 && !CommandProcessor::Get()->IsBusy();
}

void TakeSteps(Direction direction, int32_t steps, const UIDRef& target)
{
    // The check is made anew for each step, as commands run in answer to one may change the
    // history: asked for 5 steps with 2 there, it takes 2 and stops. The sequence ends with each
    // round, or the next check would find the processor busy.
    for (; steps > 0 && CanStep(direction, target); --steps) {
        // Commands run in answer must not make a step, which would wipe out what can be redone.
        const CmdUtils::AutoUndoSequencePtr sequence;
        HistoryOf(target)->TakeStep(direction);
    }
}

class UndoHistory final : public CZqUnknown<IUndoHistory> {
public:
    using CZqUnknown::CZqUnknown;

    bool CanUndo(const UIDRef& target) const override { return CanStep(kUndo, target); }
    int32_t GetUndoStepCount(const UIDRef& target) const override { return CountSteps(kUndo, target); }
    ZqString GetUndoStepName(int32_t index, const UIDRef& target) const override
    {
        return StepName(kUndo, index, target);
    }
    void Undo(int32_t steps, const UIDRef& target) override { TakeSteps(kUndo, steps, target); }

    bool CanRedo(const UIDRef& target) const override { return CanStep(kRedo, target); }
    int32_t GetRedoStepCount(const UIDRef& target) const override { return CountSteps(kRedo, target); }
    ZqString GetRedoStepName(int32_t index, const UIDRef& target) const override
    {
        return StepName(kRedo, index, target);
    }
    void Redo(int32_t steps, const UIDRef& target) override { TakeSteps(kRedo, steps, target); }

    void ClearHistory(const UIDRef& target) override
    {
        if (History* history = HistoryOf(target))
            history->Clear();
    }
};

const AddIn kOnSession{kSessionBoss, {Implementation<UndoHistory>()}};

} // namespace
