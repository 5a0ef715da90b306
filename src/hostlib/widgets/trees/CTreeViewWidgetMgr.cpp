/*
 * Builds a tree view's rows from the hierarchy adapter on the same boss, and keeps in rows_ which
 * node goes with which model item and widget. ChangeRoot drops everything and walks the adapter
 * depth first, while NodeAdded and NodeChanged touch rows of an existing tree. The other calls
 * turn a node into its item, widget or shown row, or a shown row back into its node, by searching
 * rows_ from the front. Each entry's item points into the tree's model, so the entries must not
 * outlive what the model holds.
 */
#include "hostlib/widgets/trees/CTreeViewWidgetMgr.h"

#include "hostlib/observers/IObserver.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/trees/ITreeRowNode.h"
#include "hostlib/widgets/trees/ITreeViewHierarchyAdapter.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/TreeView.h"

#include <algorithm>

using namespace lumoui;
using namespace lumoui::controls;

REGISTER_IMPLEMENTATION(CTreeViewWidgetMgr, kTreeViewWidgetMgrImpl);

// The boss is going: its other interfaces may be gone already, so the tree's node is left as it is.
CTreeViewWidgetMgr::~CTreeViewWidgetMgr()
{
    DetachRows();
}

TreeView* CTreeViewWidgetMgr::Tree() const
{
    const InterfacePtr<IHostedWidgetNode> hosted(this);
    return hosted ? hosted->GetControl<TreeView>() : nullptr;
}

void CTreeViewWidgetMgr::ChangeRoot(bool expandAll)
{
    auto* tree = Tree();
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter(this);
    if (!tree || !adapter)
        return;
    // Tree() found its control through this same interface, so a non-null tree means that hosted
    // can be used without another test.
    const InterfacePtr<IHostedWidgetNode> hosted(this);
    const MutedWidget quiet(*hosted);
    // The order counts: the selection goes first, then the entries and the row contents, and the
    // model last, because the entries point at the model's items.
    tree->SelectRow(std::nullopt);
    RemoveRows();
    tree->GetModel().Clear();
    AddChildren(*tree, adapter->GetRootNode(), tree->GetModel().GetRoot());
    if (expandAll)
        tree->GetModel().ExpandAll();
    tree->ItemsChanged();
}

// Adds rows depth first, each parent before its children, and stops at nodes whose child count is
// 0. The adapter is not tested here, since ChangeRoot has done so; the caller also calls
// ItemsChanged once the whole walk is over.
void CTreeViewWidgetMgr::AddChildren(TreeView& tree, const NodeID& parent, Item& parentItem)
{
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter(this);
    const int32_t count = adapter->GetChildCount(parent);
    for (int32_t nth = 0; nth < count; ++nth) {
        // A child turned down here takes its whole subtree with it, because the walk goes down
        // only from rows that were added.
        if (!adapter->ShouldAddNthChild(parent, nth))
            continue;
        const NodeID child = adapter->GetNthChild(parent, nth);
        if (!child.IsValid())
            continue;
        RowEntry& row = AddRow(tree, child, parentItem);
        AddChildren(tree, child, *row.item);
    }
}

// Appends an item under parentItem and, when CreateWidgetForNode gives a widget, wraps it in a
// holder that becomes the row's content. Without a widget the item and its entry still exist, so
// the node can be found and can have children.
CTreeViewWidgetMgr::RowEntry& CTreeViewWidgetMgr::AddRow(TreeView& tree, const NodeID& node, Item& parentItem)
{
    auto row = std::make_unique<RowEntry>(RowEntry{node, &tree.GetModel().AddItem(parentItem, {}), {}, {}});
    row->widget = CreateWidgetForNode(node);
    if (row->widget) {
        // The holder stands between the row's widgets and the tree, so that they find the node and the tree's
        // interfaces among their parents.
        auto line = MakeRef<lumoui::controls::Row>();
        row->holder = WidgetFactory::MakeWidget(line, GetWidgetTypeForNode(node), kTreeRowWidgetBoss);
        // The node and the parent are set before Fill and AutoAttach run, so that the row's widget
        // can already reach both through its holder.
        InterfacePtr<ITreeRowNode>(row->holder.get())->SetNodeID(node);
        InterfacePtr<IWidgetParent>(row->holder.get())->SetParent(this);
        InterfacePtr<IPanelControlData>(row->holder.get())->AddWidget(row->widget);
        tree.SetRowContent(*row->item, line);
        Fill(*row);
        if (const InterfacePtr<IObserver> observer{row->widget.get()})
            observer->AutoAttach();
    }
    // The entry joins rows_ last, so GetRowWidget still answers empty for this node while its
    // widget is being filled and attached.
    rows_.push_back(std::move(row));
    return *rows_.back();
}

void CTreeViewWidgetMgr::Fill(const RowEntry& row)
{
    if (row.widget)
        (void)ApplyNodeIDToWidget(row.node, *row.widget);
}

void CTreeViewWidgetMgr::DetachRows()
{
    // Observers are detached while the entries still hold their widgets; clearing rows_ first
    // would leave nothing to reach them through.
    for (const auto& row : rows_) {
        if (const InterfacePtr<IObserver> observer{row->widget.get()})
            observer->AutoDetach();
    }
    rows_.clear();
}

void CTreeViewWidgetMgr::RemoveRows()
{
    DetachRows();
    if (auto* tree = Tree())
        tree->ClearRowContents();
}

// Only fills existing widgets again; it adds and removes no rows. The adapter's root has no entry,
// so passing it does nothing, even with andBelow.
void CTreeViewWidgetMgr::NodeChanged(const NodeID& node, bool andBelow)
{
    const RowEntry* row = Find(node);
    if (!row)
        return;
    Fill(*row);
    if (andBelow) {
        const InterfacePtr<ITreeViewHierarchyAdapter> adapter(this);
        // Children without a row, such as those that ShouldAddNthChild turned down, return at once
        // from the nested call, and nothing below them is visited.
        for (int32_t nth = 0; adapter && nth < adapter->GetChildCount(node); ++nth)
            NodeChanged(adapter->GetNthChild(node, nth), true);
    }
    if (auto* tree = Tree())
        tree->Invalidate();
}

// Adds one row, last among its siblings, and does not walk the node's children: they need calls of
// their own, after this one. A node that already has a row is ignored, and so is one whose parent
// has none.
void CTreeViewWidgetMgr::NodeAdded(const NodeID& node)
{
    auto* tree = Tree();
    const InterfacePtr<ITreeViewHierarchyAdapter> adapter(this);
    if (!tree || !adapter || Find(node))
        return;
    const NodeID parent = adapter->GetParentNode(node);
    Item* parentItem = nullptr;
    // The root is never in rows_, so it is matched by its id and stands for the model's own root
    // item.
    if (parent == adapter->GetRootNode())
        parentItem = &tree->GetModel().GetRoot();
    else if (const RowEntry* parentRow = Find(parent))
        parentItem = parentRow->item;
    if (!parentItem)
        return;
    const InterfacePtr<IHostedWidgetNode> hosted(this);
    const MutedWidget quiet(*hosted);
    AddRow(*tree, node, *parentItem);
    tree->ItemsChanged();
}

InterfacePtr<IControlView> CTreeViewWidgetMgr::GetRowWidget(const NodeID& node) const
{
    const RowEntry* row = Find(node);
    return row ? row->widget : InterfacePtr<IControlView>{};
}

void CTreeViewWidgetMgr::SetExpanded(const NodeID& node, bool expanded)
{
    const RowEntry* row = Find(node);
    auto* tree = Tree();
    if (!row || !tree)
        return;
    const InterfacePtr<IHostedWidgetNode> hosted(this);
    const MutedWidget quiet(*hosted);
    tree->SetExpanded(*row->item, expanded);
}

int32_t CTreeViewWidgetMgr::RevealNode(const NodeID& node)
{
    const RowEntry* row = Find(node);
    auto* tree = Tree();
    if (!row || !tree)
        return -1;
    const InterfacePtr<IHostedWidgetNode> hosted(this);
    const MutedWidget quiet(*hosted);
    // The walk ends below the model's root, the item without a parent. For a node C in B in A, it
    // opens B, then A, and leaves C itself as it was.
    for (Item* above = row->item->parent; above && above->parent; above = above->parent) {
        if (!above->expanded)
            tree->SetExpanded(*above, true);
    }
    // Asked only after the parents are open, since opening them changes which rows are shown.
    return int32_t(tree->GetModel().RowOf(*row->item));
}

NodeID CTreeViewWidgetMgr::GetNodeOfRow(int32_t index) const
{
    auto* tree = Tree();
    if (!tree || index < 0 || std::size_t(index) >= tree->GetRowCount())
        return kInvalidNodeID;
    // The index counts the rows shown now, not the entries of rows_, which also hold nodes inside
    // closed parents; so the way back to the node goes through the model's item.
    const RowEntry* row = Find(tree->GetModel().GetRows()[std::size_t(index)].item);
    return row ? row->node : kInvalidNodeID;
}

const CTreeViewWidgetMgr::RowEntry* CTreeViewWidgetMgr::Find(const NodeID& node) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return row->node == node; });
    return found == rows_.end() ? nullptr : found->get();
}

const CTreeViewWidgetMgr::RowEntry* CTreeViewWidgetMgr::Find(const Item* item) const
{
    const auto found = std::find_if(rows_.begin(), rows_.end(), [&](const auto& row) { return row->item == item; });
    return found == rows_.end() ? nullptr : found->get();
}
