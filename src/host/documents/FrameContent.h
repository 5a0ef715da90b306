#pragma once

#include "hostlib/document/IFrameContent.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

class FrameContent final : public CZqUnknown<IFrameContent> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] Kind GetKind() const override;
    [[nodiscard]] const ZqString& GetContent() const override { return content_; }
    void SetContent(Kind kind, const ZqString& content) override;

    void ReadWrite(IZqStream& stream);

private:
    /// As saved: a kind from a later version is kept, and shown as an empty frame.
    int32_t kind_ = 0;
    ZqString content_;
};
