#pragma once

#include "hostlib/database/Invalidation.h"

class ISelectionManager;

/// Records that a command changed an abstract selection, so that its undo and redo put the selection in order
/// again. One collection spans every selection change of one command; the database keeps what it yields, a
/// `SelectionChangedInvalCookie`, with the command's step and drops it with the step or when the handler leaves.
class SelectionChangedInvalHandler final : public IInvalHandler {
public:
    explicit SelectionChangedInvalHandler(ISelectionManager& manager)
        : manager_(manager)
    {
    }

    /// The selection changed; the first change of a command starts the collection.
    void StartCollecting();
    [[nodiscard]] bool IsCollecting() const { return collecting_; }

    [[nodiscard]] std::unique_ptr<IInvalCookie> EndCollectingInvals() override;

private:
    ISelectionManager& manager_;
    bool collecting_ = false;
};

/// The undo information of one command's selection changes: after its undo or redo, once the whole undo or redo has
/// ended, every concrete selection tidies up.
class SelectionChangedInvalCookie final : public IInvalCookie {
public:
    explicit SelectionChangedInvalCookie(ISelectionManager& manager)
        : manager_(manager)
    {
    }

    void AfterUndo() override { Restore(); }
    void AfterRedo() override { Restore(); }

private:
    void Restore();

    ISelectionManager& manager_;
};

/// Runs after an undo or redo has finished, when the document and every concrete selection are back in step.
class SelectionChanged_SecondPhaseUndoRedo final : public ISecondPhaseUndoRedo {
public:
    explicit SelectionChanged_SecondPhaseUndoRedo(ISelectionManager& manager)
        : manager_(manager)
    {
    }

    void Do() override;

private:
    ISelectionManager& manager_;
};
