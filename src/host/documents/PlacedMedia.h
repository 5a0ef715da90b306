#pragma once

#include "host/documents/IPlacedMedia.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

/// A frame's media, saved with the document. A frame of a document from before media has none.
class PlacedMedia final : public CZqUnknown<IPlacedMedia> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const Media& GetMedia() const override { return media_; }
    void SetMedia(const Media& media) override;

    void ReadWrite(IZqStream& stream);

private:
    Media media_;
};

/// A new frame on `layer` that plays `media`, as one step that undo takes back.
[[nodiscard]] UIDRef PlaceMediaFrame(const UIDRef& layer, const ZqRect& bounds, const IPlacedMedia::Media& media);
