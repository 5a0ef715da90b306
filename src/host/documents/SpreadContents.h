#pragma once

#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

class SpreadContents final : public CZqUnknown<ISpreadContents> {
public:
    /// Room left and right of the pages, and above and below them, in points.
    static constexpr ZqReal kPasteboardMargin = 144;

    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const std::vector<ZqRect>& GetPageBounds() const override { return pages_; }
    void SetPageBounds(std::vector<ZqRect> pages) override;
    [[nodiscard]] const std::vector<UID>& GetPageUIDs() const override { return pageUIDs_; }
    void SetPages(std::vector<ZqRect> bounds, std::vector<UID> pages) override;
    [[nodiscard]] ZqRect GetPasteboardBounds() const override;

    /// A spread saved before its pages were objects has only their bounds.
    void ReadWrite(IZqStream& stream);

private:
    std::vector<ZqRect> pages_;
    std::vector<UID> pageUIDs_;
};
