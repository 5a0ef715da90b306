/*
 * Keeps a tree of owned items and flattens its open part into rows on demand. Changes through the
 * methods clear rowsValid_, and the next GetRows collects the rows again; setting Item::expanded
 * directly would leave them stale. Rows point at items without owning them, so they must not be
 * kept across Clear.
 */
#include "platform/lumo/controls/lists/TreeModel.h"

#include <algorithm>

namespace lumoui::controls {

TreeModel::TreeModel()
    : root_(std::make_unique<Item>())
{
    root_->expanded = true;
}

void TreeModel::Clear()
{
    root_->children.clear();
    rowsValid_ = false;
}

TreeModel::Item& TreeModel::AddItem(Item& parent, std::u16string title)
{
    auto item = std::make_unique<Item>();
    item->title = std::move(title);
    item->parent = &parent;
    parent.children.push_back(std::move(item));
    rowsValid_ = false;
    return *parent.children.back();
}

const std::vector<TreeModel::Row>& TreeModel::GetRows() const
{
    if (!rowsValid_) {
        rows_.clear();
        // The root starts at -1, which keeps it out of the rows and puts the top level at depth 0.
        Collect(*root_, -1);
        rowsValid_ = true;
    }
    return rows_;
}

void TreeModel::Collect(Item& item, int depth) const
{
    if (depth >= 0)
        rows_.push_back({&item, depth});
    if (!item.expanded)
        return;
    for (const auto& child : item.children)
        Collect(*child, depth + 1);
}

std::size_t TreeModel::RowOf(const Item& item) const
{
    const auto& rows = GetRows();
    // An item below a closed one is not found; the answer is then the number of rows.
    const auto found = std::ranges::find(rows, &item, &Row::item);
    return std::size_t(found - rows.begin());
}

void TreeModel::SetExpanded(Item& item, bool expanded)
{
    // The root stays open, or no row would show.
    if (item.expanded == expanded || &item == root_.get())
        return;
    item.expanded = expanded;
    rowsValid_ = false;
}

void TreeModel::ExpandAll()
{
    std::vector<Item*> open{root_.get()};
    while (!open.empty()) {
        Item* item = open.back();
        open.pop_back();
        if (!item->children.empty())
            item->expanded = true;
        for (const auto& child : item->children)
            open.push_back(child.get());
    }
    rowsValid_ = false;
}

} // namespace lumoui::controls
