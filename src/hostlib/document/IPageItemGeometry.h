#pragma once

#include "hostlib/base/ZqMatrix.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

/// A page item's bounding box, in the coordinates of its spread. A group's is that of its children together.
class IPageItemGeometry : public IZqUnknown {
public:
    static constexpr ZqIID kIID{5832};

    [[nodiscard]] virtual ZqRect GetBoundingBox() const = 0;
    /// The box under `matrix`: the smallest upright rectangle round the transformed corners.
    [[nodiscard]] virtual ZqRect GetBoundingBox(const ZqMatrix& matrix) const = 0;
    /// A group moves and scales its children to fit.
    virtual void SetBoundingBox(const ZqRect& bounds) = 0;
};
