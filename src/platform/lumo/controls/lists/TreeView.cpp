/*
 * Shows a TreeModel's rows in a RowView, each with a disclosure arrow and then a text or a control
 * of its own. Opening or closing goes through SetExpanded, which changes the model, then calls
 * RowsChanged and selects again by item. Controls live in contents_ by their item's address, so an
 * entry must be taken away before its item is destroyed. shown_ lists those now visible, and
 * UI_DoRowsMoved renews it whenever rows shift.
 */
#include "platform/lumo/controls/lists/TreeView.h"

#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/pictures/ControlIcons.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <algorithm>
#include <cmath>

namespace lumoui::controls {

namespace keys = ui::keys;

TreeView::TreeView(std::shared_ptr<TreeModel> model)
    : model_(std::move(model))
{
}

TreeModel::Item* TreeView::GetSelectedItem() const
{
    const auto row = GetSelectedRow();
    // Relies on the selected row lying within the model's rows, so RowsChanged must follow a
    // change to them.
    return row ? model_->GetRows()[*row].item : nullptr;
}

void TreeView::SetExpanded(TreeModel::Item& item, bool expanded)
{
    // Taken before the model changes, as the selected row number may mean another item afterwards.
    TreeModel::Item* selected = GetSelectedItem();
    model_->SetExpanded(item, expanded);
    // The selection stays with its item; an item hidden by closing its parent gives the selection to the parent.
    if (selected && !expanded) {
        // Starts at the parent, so closing the selected item itself leaves it selected.
        for (TreeModel::Item* walk = selected->parent; walk; walk = walk->parent) {
            if (walk == &item)
                selected = &item;
        }
    }
    RowsChanged();
    // Finds the item's new row: closing an item with three shown rows above the selected row 7
    // moves the selection to row 4. onSelect_ is told, though the item is the same.
    if (selected)
        SelectRow(model_->RowOf(*selected));
}

float TreeView::Indent(int depth) const
{
    // One level is as wide as the arrow's square, so a child's arrow starts where its parent's
    // ends.
    return Metrics().Spacing(1) + Metrics().Spacing(4) * float(depth);
}

RectF TreeView::DisclosureRect(std::size_t row) const
{
    const RectF rect = RowRect(row);
    const float side = Metrics().Spacing(4);
    return {Indent(model_->GetRows()[row].depth), rect.y + (rect.height - side) / 2, side, side};
}

void TreeView::UI_DrawRow(Scrivet& context, std::size_t row, const RectF& rect)
{
    const auto& [item, depth] = model_->GetRows()[row];
    const RectF arrow = DisclosureRect(row);
    if (!item->children.empty())
        DrawControlIcon(context, item->expanded ? ControlIcon::kChevronDown : ControlIcon::kChevronRight, arrow,
                        InkColor());
    // The row's control is a child node placed by UI_DoRowsMoved, so only the arrow is drawn here.
    if (contents_.contains(item))
        return;
    const RectF content = RectF::FromEdges(ContentLeft(row), rect.y, rect.Right() - TrailingRoom(), rect.Bottom());
    const float left = DrawRowPicture(context, item->picture.get(), content, IsEnabledInTree());
    context.DrawText(item->title, RectF::FromEdges(left, content.y, content.Right(), content.Bottom()), BodyFont(),
                     InkColor());
}

float TreeView::TrailingRoom() const
{
    return GetLocalBounds().Right() - ScrollTrack().x + Metrics().Spacing(1);
}

float TreeView::ContentLeft(std::size_t row) const
{
    return DisclosureRect(row).Right() + Metrics().Spacing(1);
}

void TreeView::SetRowContent(const TreeModel::Item& item, IntrusivePtr<UI_Node> content)
{
    if (const auto old = contents_.find(&item); old != contents_.end()) {
        // Dropped from shown_ too, or the next UI_DoRowsMoved would still handle the old control.
        std::erase(shown_, old->second);
        old->second->RemoveFromParent();
        contents_.erase(old);
    }
    if (content) {
        // Hidden until UI_DoRowsMoved finds its row in view and gives it bounds.
        content->SetVisible(false);
        AddChild(content);
        contents_.emplace(&item, std::move(content));
    }
}

UI_Node* TreeView::GetRowContent(const TreeModel::Item& item) const
{
    const auto found = contents_.find(&item);
    return found == contents_.end() ? nullptr : found->second.get();
}

void TreeView::ClearRowContents()
{
    for (auto& [item, content] : contents_)
        content->RemoveFromParent();
    contents_.clear();
    shown_.clear();
}

float TreeView::GetWidthForRows() const
{
    float widest = GetPreferredSize().width;
    const auto& rows = model_->GetRows();
    // Goes over all rows of open items, in view or not; what lies below a closed item does not
    // count.
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const auto found = contents_.find(rows[row].item);
        const float width = found != contents_.end()
                                ? PreferredSizeOf(*found->second).width
                                : scrivet::MeasureText(rows[row].item->title, BodyFont(), std::nullopt).width + 4;
        widest = std::max(widest, std::ceil(ContentLeft(row) + width + TrailingRoom()));
    }
    return widest;
}

// Only the rows in view show their controls, so that a long tree costs what it shows.
void TreeView::UI_DoRowsMoved()
{
    // Hiding the earlier ones first also covers controls whose rows were closed away and are no
    // longer found below.
    for (const auto& content : shown_)
        content->SetVisible(false);
    shown_.clear();
    if (contents_.empty())
        return;
    const auto [first, end] = GetVisibleRows();
    const auto& rows = model_->GetRows();
    for (std::size_t row = first; row < end && row < rows.size(); ++row) {
        const auto found = contents_.find(rows[row].item);
        if (found == contents_.end())
            continue;
        const RectF rect = RowRect(row);
        const float left = ContentLeft(row);
        // A deep row in a narrow view may have no room left: with the left at 50 and 46 as the
        // usable right edge, the width is 0 and not -4.
        found->second->SetBounds({left, rect.y, std::max(0.f, rect.Right() - TrailingRoom() - left), rect.height});
        found->second->SetVisible(true);
        shown_.push_back(found->second);
    }
}

bool TreeView::UI_DoRowPress(std::size_t row, PointF local)
{
    TreeModel::Item* item = model_->GetRows()[row].item;
    // The arrow takes presses 2 beyond its square on each side. A press elsewhere, or on an item
    // without children, answers false and selects the row.
    if (item->children.empty() || !DisclosureRect(row).Inset(-2).Contains(local))
        return false;
    SetExpanded(*item, !item->expanded);
    return true;
}

bool TreeView::UI_DoRowKey(const KeyboardEvent& event)
{
    TreeModel::Item* item = GetSelectedItem();
    if (!item || (event.key != keys::kLeft && event.key != keys::kRight))
        return false;
    const bool open = !item->children.empty() && item->expanded;
    if (event.key == keys::kRight) {
        // Right opens a closed item; on an open one it goes to the first child, which is the next
        // row. On an item without children the key is taken but does nothing.
        if (!item->children.empty() && !item->expanded)
            SetExpanded(*item, true);
        else if (open)
            SelectRow(*GetSelectedRow() + 1);
        return true;
    }
    // Left closes an open item, otherwise goes to the parent. At the top level the parent is the
    // root, which has no row, so the selection stays.
    if (open)
        SetExpanded(*item, false);
    else if (item->parent && item->parent != &model_->GetRoot())
        SelectRow(model_->RowOf(*item->parent));
    return true;
}

} // namespace lumoui::controls
