#pragma once

#include "hostlib/document/IFrameKind.h"
#include "hostlib/object_model/CZqUnknown.h"

/// A frame that holds text is a text frame; one that holds a picture, or nothing yet, is a graphic frame.
class FrameKind final : public CZqUnknown<IFrameKind> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] int32_t GetFrameKind() const override;
};
