#pragma once

#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

/// A frame's own box.
class FrameGeometry final : public CZqUnknown<IPageItemGeometry> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqRect GetBoundingBox() const override { return bounds_; }
    [[nodiscard]] ZqRect GetBoundingBox(const ZqMatrix& matrix) const override { return matrix.Transform(bounds_); }
    void SetBoundingBox(const ZqRect& bounds) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(bounds_); }

private:
    ZqRect bounds_;
};

/// A group's box is that of its children, so it has nothing of its own to save.
class GroupGeometry final : public CZqUnknown<IPageItemGeometry> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqRect GetBoundingBox() const override;
    [[nodiscard]] ZqRect GetBoundingBox(const ZqMatrix& matrix) const override
    {
        return matrix.Transform(GetBoundingBox());
    }
    void SetBoundingBox(const ZqRect& bounds) override;
};
