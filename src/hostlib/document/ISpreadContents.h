#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <vector>

/// On a spread: its pages, side by side in the spread's own coordinates, in which its page items stand too. The
/// spread's layers are its children in `IPageItemHierarchy`, the lowest first.
class ISpreadContents : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1282};

    [[nodiscard]] virtual const std::vector<ZqRect>& GetPageBounds() const = 0;
    virtual void SetPageBounds(std::vector<ZqRect> pages) = 0;
    /// The pages and the room around them in which items may lie off the pages.
    [[nodiscard]] virtual ZqRect GetPasteboardBounds() const = 0;
};
