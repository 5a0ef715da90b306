#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/trees/ITreeViewWidgetMgr.h"
#include "platform/lumo/controls/lists/TreeModel.h"

#include <memory>
#include <vector>

namespace lumoui::controls {
class TreeView;
} // namespace lumoui::controls

/// The base of a tree's widget manager: it walks the tree's hierarchy adapter, on the same boss, and gives each node
/// a row that holds the widget that `CreateWidgetForNode` makes, filled by `ApplyNodeIDToWidget`. A row's widgets
/// find the row's node (`ITreeRowNode`) and the tree's interfaces among their parents; a row's widget that is an
/// observer is attached while the row exists.
class CTreeViewWidgetMgr : public CZqUnknown<ITreeViewWidgetMgr> {
public:
    using CZqUnknown::CZqUnknown;
    ~CTreeViewWidgetMgr() override;

    void ChangeRoot(bool expandAll) override;
    void NodeChanged(const NodeID& node, bool andBelow) override;
    void NodeAdded(const NodeID& node) override;
    [[nodiscard]] InterfacePtr<IControlView> GetRowWidget(const NodeID& node) const override;
    void SetExpanded(const NodeID& node, bool expanded) override;
    int32_t RevealNode(const NodeID& node) override;
    [[nodiscard]] NodeID GetNodeOfRow(int32_t row) const override;

    [[nodiscard]] InterfacePtr<IControlView> CreateWidgetForNode(const NodeID&) override { return {}; }
    [[nodiscard]] WidgetID GetWidgetTypeForNode(const NodeID&) const override { return kInvalidWidgetID; }
    bool ApplyNodeIDToWidget(const NodeID&, IControlView&) override { return true; }

private:
    using Item = lumoui::controls::TreeModel::Item;
    /// A node, the item that stands for it in the tree's model, and the widget that holds its row's widgets.
    struct RowEntry {
        NodeID node;
        Item* item;
        InterfacePtr<IControlView> holder;
        InterfacePtr<IControlView> widget;
    };

    [[nodiscard]] lumoui::controls::TreeView* Tree() const;
    void AddChildren(lumoui::controls::TreeView& tree, const NodeID& parent, Item& parentItem);
    RowEntry& AddRow(lumoui::controls::TreeView& tree, const NodeID& node, Item& parentItem);
    void Fill(const RowEntry& row);
    void RemoveRows();
    void DetachRows();
    [[nodiscard]] const RowEntry* Find(const NodeID& node) const;
    [[nodiscard]] const RowEntry* Find(const Item* item) const;

    std::vector<std::unique_ptr<RowEntry>> rows_;
};
