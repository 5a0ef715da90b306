#pragma once

#include "hostlib/base/ZqReal.h"
#include "hostlib/object_model/IZqUnknown.h"

/// On a view's boss: how large the view shows its document. A scale of 1 shows a point of the document as a pixel of
/// a screen of 72 pixels an inch.
class IViewScale : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1554};

    [[nodiscard]] virtual ZqReal GetScale() const = 0;
    /// About the view's centre; a scale beyond what the view can show is brought within it.
    virtual void SetScale(ZqReal scale) = 0;
};
