#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/widgets/trees/NodeID.h"

/// What a tree view shows: its root, and each node's parent and children. A tree's own boss provides it.
class ITreeViewHierarchyAdapter : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1651};

    /// Not shown itself: its children are the tree's top rows.
    [[nodiscard]] virtual NodeID GetRootNode() const = 0;
    /// `kInvalidNodeID` for the root.
    [[nodiscard]] virtual NodeID GetParentNode(const NodeID& node) const = 0;
    [[nodiscard]] virtual int32_t GetChildCount(const NodeID& node) const = 0;
    /// Whether the child is shown at all.
    [[nodiscard]] virtual bool ShouldAddNthChild(const NodeID&, int32_t) const { return true; }
    [[nodiscard]] virtual NodeID GetNthChild(const NodeID& node, int32_t nth) const = 0;
    /// -1 when it is not a child of `parent`.
    [[nodiscard]] virtual int32_t GetChildIndex(const NodeID& parent, const NodeID& child) const = 0;
    /// A node of the adapter's kind that stands for none in particular.
    [[nodiscard]] virtual NodeID GetGenericNodeID() const { return GetRootNode(); }
};
