#pragma once

// Arranges the documents of a tree: all as tabs of one group in the document area, each floating in a window of its
// own (placed one below and right of the other when cascaded), or in the cells of a tile layout. It moves documents
// between groups, panes and docks as the tree's rules allow and leaves the tidying of emptied containers to the tree.

#include "platform/tarn/tree/DocumentCells.h"
#include "platform/tarn/tree/Tree.h"

#include <cstdint>
#include <vector>

namespace tarn {

class DocumentArrangement {
public:
    /// A floating document's dock content, as the application names it.
    static constexpr int kDocumentContent = kDocumentDockContent;

    explicit DocumentArrangement(Tree& tree)
        : tree_(tree)
    {
    }

    /// Every document of the tree, in the order they were made.
    [[nodiscard]] std::vector<Widget*> Documents() const;
    void ConsolidateAll();
    /// Floats the documents that do not float yet, each beside the last.
    void FloatAll();
    /// Floats every document and places them all one after the other from the document area's corner, `front` last
    /// so that it can lie over the others and leave each one's title in view. Answers the documents in the order
    /// placed, which is the order their windows stack from the back.
    std::vector<Widget*> Cascade(const Widget* front = nullptr);
    /// One cell of the document area for each document.
    void Tile() { ApplyLayout(DocumentCells::kTileAllGrid); }
    /// Docks the documents in the cells of `layout`: each its own cell, and the last cell the rest as tabs.
    bool ApplyLayout(std::int32_t layout);
    /// Moves a document into a floating dock of its own, unless it already floats alone.
    void FloatInOwnDock(Widget& document);
    /// Floats a document in a window of its own at `bounds`, as a tab dropped away from every strip does; a document
    /// that already floats alone only has its window moved there.
    void FloatAt(Widget& document, Bounds bounds);
    /// Where the next document window to float goes: one step down the cascade from the last.
    [[nodiscard]] Bounds NextFloatingBounds() const { return CascadeBounds(FloatingCount()); }
    /// The group in the document area that new documents join; made when there is none.
    Widget& DocumentGroup();

private:
    [[nodiscard]] bool FloatsAlone(const Widget& document) const;
    void Float(Widget& document, Bounds bounds);
    [[nodiscard]] Bounds CascadeBounds(int index) const;
    [[nodiscard]] int FloatingCount() const;

    Tree& tree_;
};

} // namespace tarn
