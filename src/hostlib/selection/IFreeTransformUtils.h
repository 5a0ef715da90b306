#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// A utility: whether the selection offers its free-transform handles in the front view, asked outside of drawing.
class IFreeTransformUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IFreeTransformUtils");

    [[nodiscard]] virtual bool IsFreeTransformAvailable() const = 0;
};
