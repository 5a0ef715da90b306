#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/widgets/trees/NodeID.h"

#include <vector>

/// Which row of a tree view is selected, by its node. Its protocol tells of selection changes, the user's and a
/// program's that asked to notify, with the change `kListSelectionChangedMessage`.
class ITreeSelectionController : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1642};

    /// The tree holds at most one selected row. A node inside a closed parent is shown first; one the tree does not
    /// show selects none.
    virtual void Select(const NodeID& node, bool notify = true) = 0;
    virtual void DeselectAll(bool notify = true) = 0;
    /// Empty when none is selected.
    [[nodiscard]] virtual std::vector<NodeID> GetSelectedItems() const = 0;
    [[nodiscard]] virtual bool IsSelected(const NodeID& node) const = 0;
};
