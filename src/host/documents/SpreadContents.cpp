#include "host/documents/SpreadContents.h"

void SpreadContents::SetPageBounds(std::vector<ZqRect> pages)
{
    PreDirty();
    pages_ = std::move(pages);
}

ZqRect SpreadContents::GetPasteboardBounds() const
{
    ZqRect bounds;
    for (const ZqRect& page : pages_)
        bounds = bounds.IsEmpty() ? page : Union(bounds, page);
    return {bounds.left - kPasteboardMargin, bounds.top - kPasteboardMargin, bounds.right + kPasteboardMargin,
            bounds.bottom + kPasteboardMargin};
}
