#pragma once

#include "hostlib/document/ILayerFlags.h"
#include "hostlib/document/IPageItemLock.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

/// A layer holds page items and shows unless it is told otherwise; a document saved before layers had these flags
/// reads as such.
class LayerFlags final : public CZqUnknown<ILayerFlags> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsGuideLayer() const override { return guides_; }
    [[nodiscard]] bool IsVisible() const override { return visible_; }
    void SetGuideLayer(bool guides) override;
    void SetVisible(bool visible) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(guides_, visible_); }

private:
    bool guides_ = false;
    bool visible_ = true;
};

class PageItemLock final : public CZqUnknown<IPageItemLock> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsLocked() const override { return locked_; }
    void SetLocked(bool locked) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(locked_); }

private:
    bool locked_ = false;
};
