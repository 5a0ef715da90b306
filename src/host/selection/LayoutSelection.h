#pragma once

#include "host/selection/ILayoutSelection.h"
#include "hostlib/database/Invalidation.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <optional>
#include <vector>

/// The state of a layout selection. A change made while a command runs is recorded, so that the command's undo
/// gives back the selection from before it and its redo the one after.
class LayoutSelection final : public CZqUnknown<ILayoutSelection>, private IInvalHandler {
public:
    using CZqUnknown::CZqUnknown;
    ~LayoutSelection() override;

    void SetDataBase(IDataBase* dataBase) override;
    void Select(const UIDList& items, Mode mode) override;
    void SelectAllItems() override;
    void Clear() override;
    [[nodiscard]] UIDList GetItems() const override;
    [[nodiscard]] bool IsSelected(UID item) const override;

    /// Puts back what an undo or redo restores.
    void Restore(const std::vector<UID>& items);

private:
    [[nodiscard]] std::unique_ptr<IInvalCookie> EndCollectingInvals() override;

    void Change(std::vector<UID> items);
    void Announce();
    void DetachFromDataBase();
    /// Null once the document has closed: the selection may outlive it until its view lets go.
    [[nodiscard]] IDataBase* OpenDataBase() const;

    IDataBase* dataBase_ = nullptr;
    std::vector<UID> items_;
    /// What was selected when the running command first changed the selection.
    std::optional<std::vector<UID>> before_;
};
