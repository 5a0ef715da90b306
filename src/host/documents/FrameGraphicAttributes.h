#pragma once

#include "hostlib/document/IFrameGraphicAttributes.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

/// A frame's fill, kept with the document; a frame that holds nothing reports itself a placeholder.
class FrameGraphicAttributes final : public CZqUnknown<IFrameGraphicAttributes> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ClassID GetAttributeClass() const override;
    [[nodiscard]] UID GetFillSwatch() const override;
    void SetFillSwatch(UID swatch) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(fill_); }

private:
    UID fill_ = kInvalidUID;
};
