#pragma once

#include "hostlib/document/IColourModeQuery.h"
#include "hostlib/document/ISwatchColour.h"
#include "hostlib/document/ISwatchLookup.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

/// A document's swatches, kept as objects of its database in the order they were made.
class DocumentSwatches final : public CZqUnknown<ISwatchLookup> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] UIDRef FindSwatch(const SwatchColour& colour) const override;
    [[nodiscard]] std::vector<UID> GetSwatches() const override { return swatches_; }
    void AddSwatch(UID swatch) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(swatches_); }

private:
    std::vector<UID> swatches_;
};

/// A new swatch of the colour in the document of the database; the invalid reference when the database is no document
/// that keeps swatches, or the colour is one the screen cannot show (an unknown space, or the wrong count of
/// components). Call inside a command.
UIDRef MakeSwatch(IDataBase& dataBase, const SwatchColour& colour);
/// The document's first swatch of exactly that colour, or else a new one as MakeSwatch makes it. Call inside a command.
UIDRef FindOrMakeSwatch(IDataBase& dataBase, const SwatchColour& colour);

/// A new document is made for print; the flag is kept with it.
class DocumentColourMode final : public CZqUnknown<IColourModeQuery> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsRGBMode() const override { return rgb_; }
    void SetRGBMode(bool rgb) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(rgb_); }

private:
    bool rgb_ = false;
};

class SwatchColourData final : public CZqUnknown<ISwatchColour> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const SwatchColour& GetColour() const override { return colour_; }
    void SetColour(const SwatchColour& colour) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(colour_.space, colour_.components); }

private:
    SwatchColour colour_;
};
