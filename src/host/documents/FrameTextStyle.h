#pragma once

#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

/// A frame's text style, saved with the document. A document from before styles has none, and shows the default.
class FrameTextStyle final : public CZqUnknown<IFrameTextStyle> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const TextStyle& GetStyle() const override { return style_; }
    void SetStyle(const TextStyle& style) override;

    void ReadWrite(IZqStream& stream);

private:
    TextStyle style_;
};
