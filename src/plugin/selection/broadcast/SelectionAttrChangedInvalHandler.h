#pragma once

#include "hostlib/database/Invalidation.h"
#include "hostlib/selection/SelectionMessage.h"

#include <memory>

class IDataBase;
class ISelectionIdleTaskData;
class SelectionIdleTaskData;

/// Records the attribute changes posted while a command runs, so that its undo and redo can post them again.
class SelectionAttrChangedInvalHandler final : public IInvalHandler {
public:
    SelectionAttrChangedInvalHandler(SelectionIdleTaskData& data, IDataBase* dataBase);

    [[nodiscard]] std::unique_ptr<IInvalCookie> EndCollectingInvals() override;

    /// From now on the running command's changes are recorded; those posted before it are not its own.
    void StartCollecting();
    /// Takes in what is pending now.
    void RecordPending();
    void DiscardCollection() { collection_.reset(); }
    [[nodiscard]] bool IsCollecting() const { return collection_ != nullptr; }

private:
    SelectionIdleTaskData& data_;
    IDataBase* dataBase_;
    std::unique_ptr<SuiteBroadcastDataList> collection_;
};

/// The attribute changes of one step of the history: on its undo and on its redo they are posted again.
class SelectionAttrChangedInvalCookie final : public IInvalCookie {
public:
    SelectionAttrChangedInvalCookie(ISelectionIdleTaskData& data, SuiteBroadcastDataList recorded);

    void Merge(IInvalCookie& later) override;
    void AfterUndo() override { Repost(); }
    void AfterRedo() override { Repost(); }

    [[nodiscard]] const SuiteBroadcastDataList& Recorded() const { return recorded_; }

private:
    void Repost();

    ISelectionIdleTaskData& data_;
    SuiteBroadcastDataList recorded_;
};
