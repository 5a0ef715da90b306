#pragma once

#include "host/documents/IPlacedPicture.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

/// A frame's placed picture, saved with the document. A frame of a document from before placed pictures has none.
class PlacedPicture final : public CZqUnknown<IPlacedPicture> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const std::string& GetBytes() const override { return bytes_; }
    void SetBytes(std::string bytes) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(bytes_); }

private:
    std::string bytes_;
};
