#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/trees/NodeID.h"

/// Builds the rows of a tree view from its hierarchy adapter, and keeps them in step with it. A tree's own boss
/// derives from `CTreeViewWidgetMgr` and says how a row is made and filled.
class ITreeViewWidgetMgr : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1643};

    /// Makes every row again from the adapter's root; `expandAll` opens every node that has children.
    virtual void ChangeRoot(bool expandAll = false) = 0;
    /// Fills the node's row again, and the rows below it when `andBelow`.
    virtual void NodeChanged(const NodeID& node, bool andBelow = false) = 0;
    /// Adds the row of a node that the adapter has just begun to list, after its siblings.
    virtual void NodeAdded(const NodeID& node) = 0;

    /// The widget of the row that shows the node; empty when no row does.
    [[nodiscard]] virtual InterfacePtr<IControlView> GetRowWidget(const NodeID& node) const = 0;
    /// Whether the node's row is open.
    virtual void SetExpanded(const NodeID& node, bool expanded) = 0;
    /// Opens the closed rows above the node's; answers the row it is shown in, -1 when the tree has no such node.
    virtual int32_t RevealNode(const NodeID& node) = 0;
    /// The node of a row as the tree shows its rows now; `kInvalidNodeID` outside them.
    [[nodiscard]] virtual NodeID GetNodeOfRow(int32_t row) const = 0;

    // The row hooks.

    /// A new row's widget; empty shows the row without one.
    [[nodiscard]] virtual InterfacePtr<IControlView> CreateWidgetForNode(const NodeID& node) = 0;
    [[nodiscard]] virtual WidgetID GetWidgetTypeForNode(const NodeID& node) const = 0;
    /// Fills a row's widget for its node; false when it could not.
    virtual bool ApplyNodeIDToWidget(const NodeID& node, IControlView& widget) = 0;
};
