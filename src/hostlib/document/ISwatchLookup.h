#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/document/SwatchColour.h"
#include "hostlib/object_model/IZqUnknown.h"

/// On a document: its swatches, in the order they were made.
class ISwatchLookup : public IZqUnknown {
public:
    static constexpr ZqIID kIID{7938};

    /// The first swatch of exactly that colour, space and components alike; the invalid reference when there is none.
    [[nodiscard]] virtual UIDRef FindSwatch(const SwatchColour& colour) const = 0;
    [[nodiscard]] virtual std::vector<UID> GetSwatches() const = 0;
    /// Call inside a command, so that it is undone with it.
    virtual void AddSwatch(UID swatch) = 0;
};
