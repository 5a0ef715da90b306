/*
 * Holds a spread's page bounds and page UIDs as two lists matched by index, and keeps the UIDs
 * from outnumbering the bounds.
 */
#include "host/documents/SpreadContents.h"

void SpreadContents::SetPageBounds(std::vector<ZqRect> pages)
{
    PreDirty();
    pages_ = std::move(pages);
    // Added bounds get no UIDs here, so the UID list may be the shorter one.
    if (pageUIDs_.size() > pages_.size())
        pageUIDs_.resize(pages_.size());
}

void SpreadContents::SetPages(std::vector<ZqRect> bounds, std::vector<UID> pages)
{
    PreDirty();
    // Pads or cuts the UIDs to match: three bounds with two UIDs get kInvalidUID third. It needs
    // the size of `bounds` before that is moved from.
    pages.resize(bounds.size(), kInvalidUID);
    pages_ = std::move(bounds);
    pageUIDs_ = std::move(pages);
}

void SpreadContents::ReadWrite(IZqStream& stream)
{
    stream.Xfer(pages_);
    if (stream.IsReading() && stream.GetRemaining() == 0) {
        pageUIDs_.clear();
        return;
    }
    stream.Xfer(pageUIDs_);
    // A page's object for each page, never more.
    if (stream.IsReading() && pageUIDs_.size() > pages_.size())
        pageUIDs_.resize(pages_.size());
}

ZqRect SpreadContents::GetPasteboardBounds() const
{
    ZqRect bounds;
    for (const ZqRect& page : pages_)
        bounds = bounds.IsEmpty() ? page : Union(bounds, page);
    // A single page from (0, 0) to (600, 800) gives (-144, -144) to (744, 944).
    return {bounds.left - kPasteboardMargin, bounds.top - kPasteboardMargin, bounds.right + kPasteboardMargin,
            bounds.bottom + kPasteboardMargin};
}
