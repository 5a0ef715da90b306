#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On a frame: what kind of frame it is, as the usage statistics tell frames apart.
class IFrameKind : public IZqUnknown {
public:
    static constexpr ZqIID kIID{90625};

    /// A frame for a picture, or one that holds nothing yet.
    static constexpr int32_t kGraphicFrame = 1;
    static constexpr int32_t kTextFrame = 2;

    [[nodiscard]] virtual int32_t GetFrameKind() const = 0;
};
