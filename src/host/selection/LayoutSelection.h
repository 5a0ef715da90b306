#pragma once

#include "host/selection/ILayoutSelection.h"
#include "hostlib/database/Invalidation.h"
#include "hostlib/object_model/CZqUnknown.h"

#include "hostlib/document/IPageItemGeometry.h"

#include <optional>
#include <unordered_map>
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
    [[nodiscard]] ZqRect GetBounds() const override;

    /// Puts back what an undo or redo restores.
    void Restore(const std::vector<UID>& items);
    /// The document's page items changed: what it knows of their geometry may be out of date.
    void ForgetGeometry() const { geometry_.clear(); }
    /// The document's page items changed: asks to tell the attributes' change at idle time.
    void ItemsChanged();
    /// Tells the abstract selection's observers, once, what changed since the last time: the selection, or else the
    /// attributes of what is selected.
    void NotifyPending();

private:
    [[nodiscard]] std::unique_ptr<IInvalCookie> EndCollectingInvals() override;

    /// What waits to be told at idle time; a change of the selection covers one of its attributes.
    enum class Pending { kNothing, kAttributes, kSelection };
    void RequestNotification(Pending what);

    void Change(std::vector<UID> items);
    void Announce();
    void DetachFromDataBase();
    /// Null once the document has closed: the selection may outlive it until its view lets go.
    [[nodiscard]] IDataBase* OpenDataBase() const;

    IDataBase* dataBase_ = nullptr;
    std::vector<UID> items_;
    Pending pending_ = Pending::kNothing;
    /// What was selected when the running command first changed the selection.
    std::optional<std::vector<UID>> before_;
    /// The geometry of items looked up since the document's page items last changed, so that the selection's bounds,
    /// asked for at every redraw, cost no search of the document.
    mutable std::unordered_map<UID, InterfacePtr<IPageItemGeometry>> geometry_;
};
