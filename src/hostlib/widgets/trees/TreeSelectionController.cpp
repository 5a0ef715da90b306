/*
 * Selects a tree's row by node, keeping no selection of its own: the TreeView holds a row index,
 * and the widget manager on the same boss translates between index and node. Select and
 * DeselectAll both end in SelectRow, which alone changes the view and broadcasts.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/lists/TreeView.h"

using namespace lumoui::controls;

namespace {

/// The selected row of a tree view, kept in the view itself and named by the tree's widget manager.
class TreeSelectionController final : public CZqUnknown<ITreeSelectionController> {
public:
    using CZqUnknown::CZqUnknown;

    void Select(const NodeID& node, bool notify) override
    {
        const InterfacePtr<ITreeViewWidgetMgr> rows(this);
        // Revealing may open closed parents even if the selection then stays the same. An unknown
        // node gives -1, which clears the selection: with row 2 selected, SelectRow gets nullopt
        // and still broadcasts if notify is set.
        const int32_t row = rows ? rows->RevealNode(node) : -1;
        SelectRow(row < 0 ? std::nullopt : std::optional(std::size_t(row)), notify);
    }

    void DeselectAll(bool notify) override { SelectRow(std::nullopt, notify); }

    [[nodiscard]] std::vector<NodeID> GetSelectedItems() const override
    {
        const auto* tree = Tree();
        const InterfacePtr<ITreeViewWidgetMgr> rows(this);
        if (!tree || !rows || !tree->GetSelectedRow())
            return {};
        return {rows->GetNodeOfRow(int32_t(*tree->GetSelectedRow()))};
    }

    [[nodiscard]] bool IsSelected(const NodeID& node) const override
    {
        const auto selected = GetSelectedItems();
        // Two invalid ids compare equal and GetNodeOfRow can answer one, so the validity test
        // keeps an invalid node from counting as selected.
        return node.IsValid() && !selected.empty() && selected.front() == node;
    }

private:
    [[nodiscard]] TreeView* Tree() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<TreeView>() : nullptr;
    }

    void SelectRow(std::optional<std::size_t> row, bool notify)
    {
        auto* tree = Tree();
        // Selecting the row that is already selected ends here, without a broadcast even when
        // notify is set.
        if (!tree || row == tree->GetSelectedRow())
            return;
        {
            const InterfacePtr<IHostedWidgetNode> hosted(this);
            const MutedWidget quiet(*hosted);
            tree->SelectRow(row);
        }
        // Sent after the block above has ended the muting, and with the new row already in the
        // view, so observers that call GetSelectedItems read the new selection.
        if (notify)
            BroadcastChange(this, kListSelectionChangedMessage, ITreeSelectionController::kIID);
    }
};

REGISTER_IMPLEMENTATION(TreeSelectionController, kTreeSelectionControllerImpl);

} // namespace
