#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <vector>

/// On a spread: its pages, side by side in the spread's own coordinates, in which its page items stand too. The
/// spread's layers are its children in `IPageItemHierarchy`, the lowest first.
/// Receives the page items of a walk, one at a time; answers whether the walk goes on.
class ItemManipulator {
public:
    virtual ~ItemManipulator() = default;
    virtual bool Manipulate(const UIDRef& item) = 0;
};

/// Leaves layers out of a walk: answers true for a layer whose items the walk skips.
class LayerMask {
public:
    virtual ~LayerMask() = default;
    [[nodiscard]] virtual bool IsMasked(const UIDRef& layer) const = 0;
};

class ISpreadContents : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1282};

    [[nodiscard]] virtual const std::vector<ZqRect>& GetPageBounds() const = 0;
    /// Keeps the pages' objects, of which a longer list has none for the pages added.
    virtual void SetPageBounds(std::vector<ZqRect> pages) = 0;
    /// The object of each page (`kPageBoss`), in the order of `GetPageBounds`; shorter than that, or with
    /// `kInvalidUID` for a page, only in a document saved before pages were objects, until it is opened.
    [[nodiscard]] virtual const std::vector<UID>& GetPageUIDs() const = 0;
    /// Both lists at once, of the same length.
    virtual void SetPages(std::vector<ZqRect> bounds, std::vector<UID> pages) = 0;
    /// The pages and the room around them in which items may lie off the pages.
    [[nodiscard]] virtual ZqRect GetPasteboardBounds() const = 0;

    /// The layer that holds the spread's pages as page items; `kInvalidUID` for a spread whose pages are no items, as
    /// every spread of this program's documents.
    [[nodiscard]] virtual UID GetPagesLayerUID() const { return kInvalidUID; }
    /// Hands `manipulator` the page items that stand directly in the spread's layers, layer by layer from the lowest,
    /// back to front, skipping the layers that `mask` leaves out; stops where the manipulator says so.
    virtual void WalkPageItems(ItemManipulator& manipulator, const LayerMask& mask) const;
};
