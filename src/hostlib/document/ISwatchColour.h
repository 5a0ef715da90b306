#pragma once

#include "hostlib/document/SwatchColour.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

/// The boss of one swatch of a document.
inline constexpr auto kSwatchBoss = IdFromName<ClassID>("SwatchBoss");

/// On a swatch: its colour.
class ISwatchColour : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISwatchColour");

    [[nodiscard]] virtual const SwatchColour& GetColour() const = 0;
    /// Call inside a command, so that it is undone with it.
    virtual void SetColour(const SwatchColour& colour) = 0;
};
