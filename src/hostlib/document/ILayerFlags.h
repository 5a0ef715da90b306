#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On a layer: whether it holds guides rather than page items, and whether it shows.
class ILayerFlags : public IZqUnknown {
public:
    static constexpr ZqIID kIID{771};

    [[nodiscard]] virtual bool IsGuideLayer() const = 0;
    [[nodiscard]] virtual bool IsVisible() const = 0;
    virtual void SetGuideLayer(bool guides) = 0;
    virtual void SetVisible(bool visible) = 0;
};
