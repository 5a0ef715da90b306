#pragma once

#include "hostlib/database/Invalidation.h"

class ISelectionManager;
class IZqUnknown;

/// The view in which a selection changed, as its boss: kept only to compare and to hand on, never referenced.
using ViewToken = const IZqUnknown*;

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

/// The undo information of one command's selection changes: after its undo or redo the view in which the selection
/// changed draws it again, and once the whole undo or redo has ended every concrete selection tidies up.
class SelectionChangedInvalCookie final : public IInvalCookie {
public:
    SelectionChangedInvalCookie(ISelectionManager& manager, ViewToken view)
        : manager_(manager)
        , view_(view)
    {
    }

    void AfterUndo() override { Restore(); }
    void AfterRedo() override { Restore(); }

private:
    void Restore();

    ISelectionManager& manager_;
    ViewToken view_;
};

/// Runs after an undo or redo has finished, when the document and every concrete selection are back in step: the
/// selection is drawn again, is cleared when its view has another selection by now, and suits the current tool
/// when its view is the front one.
class SelectionChanged_SecondPhaseUndoRedo final : public ISecondPhaseUndoRedo {
public:
    SelectionChanged_SecondPhaseUndoRedo(ISelectionManager& manager, ViewToken view)
        : manager_(manager)
        , view_(view)
    {
    }

    void Do() override;

private:
    void ClearIfViewMovedOn();
    void SuitCurrentTool();

    ISelectionManager& manager_;
    ViewToken view_;
};
