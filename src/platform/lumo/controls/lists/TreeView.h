#pragma once

#include "platform/lumo/controls/lists/RowView.h"
#include "platform/lumo/controls/lists/TreeModel.h"

#include <unordered_map>

namespace lumoui::controls {

/// The rows of a tree model, indented by depth, with a disclosure arrow on each item that has children. Right opens
/// an item or goes to its first child; Left closes it or goes to its parent. A row may hold controls of its own in
/// place of its title: they are shown while the row is in view.
class TreeView : public RowView {
public:
    explicit TreeView(std::shared_ptr<TreeModel> model);

    [[nodiscard]] TreeModel& GetModel() { return *model_; }
    [[nodiscard]] TreeModel::Item* GetSelectedItem() const;
    void SetExpanded(TreeModel::Item& item, bool expanded);
    /// The model's items changed: the rows are counted again.
    void ItemsChanged() { RowsChanged(); }

    std::size_t GetRowCount() const override { return model_->GetRows().size(); }

    /// In place of the item's title, laid out across its row once the rows change (`ItemsChanged`); null takes it
    /// away.
    void SetRowContent(const TreeModel::Item& item, IntrusivePtr<UI_Node> content);
    [[nodiscard]] UI_Node* GetRowContent(const TreeModel::Item& item) const;
    void ClearRowContents();
    /// The width that shows every row whole: its indent, its title or its controls, and the scroll bar; never less
    /// than the preferred width. A view that sizes itself to what it lists gives it to the tree as a fixed size.
    [[nodiscard]] float GetWidthForRows() const;

protected:
    void UI_DrawRow(Scrivet& context, std::size_t row, const RectF& rect) override;
    bool UI_DoRowPress(std::size_t row, PointF local) override;
    bool UI_DoRowKey(const KeyboardEvent& event) override;
    void UI_DoRowsMoved() override;

private:
    [[nodiscard]] float Indent(int depth) const;
    [[nodiscard]] RectF DisclosureRect(std::size_t row) const;

    [[nodiscard]] float ContentLeft(std::size_t row) const;
    /// Between the right edge of a row's title or controls and the view's right edge: the scroll bar's track and a gap
    /// before it, so that nothing in a row lies under the bar.
    [[nodiscard]] float TrailingRoom() const;

    std::shared_ptr<TreeModel> model_;
    std::unordered_map<const TreeModel::Item*, IntrusivePtr<UI_Node>> contents_;
    /// The contents of the rows in view, which are the only ones shown.
    std::vector<IntrusivePtr<UI_Node>> shown_;
};

} // namespace lumoui::controls
