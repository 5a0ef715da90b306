#pragma once

#include "platform/lumo/scrivet/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace lumoui::controls {

/// Items in a hierarchy, some of them open, and the rows that the open ones show: the state of a tree view, without
/// pixels.
class TreeModel {
public:
    struct Item {
        std::u16string title;
        /// Shown before the title; none when null.
        IntrusivePtr<scrivet::ImageInterface> picture;
        std::vector<std::unique_ptr<Item>> children;
        Item* parent = nullptr;
        bool expanded = false;
    };
    struct Row {
        Item* item;
        int depth;
    };

    TreeModel();

    /// The invisible item above the top level.
    [[nodiscard]] Item& GetRoot() { return *root_; }
    Item& AddItem(Item& parent, std::u16string title);
    /// Takes every item away.
    void Clear();

    /// The shown rows: each top-level item and, below an open item, its children.
    [[nodiscard]] const std::vector<Row>& GetRows() const;
    [[nodiscard]] std::size_t RowOf(const Item& item) const;

    void SetExpanded(Item& item, bool expanded);
    /// Opens every item that has children.
    void ExpandAll();

private:
    void Collect(Item& item, int depth) const;

    std::unique_ptr<Item> root_;
    mutable std::vector<Row> rows_;
    mutable bool rowsValid_ = false;
};

} // namespace lumoui::controls
