#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"

/// On the session: how far Edit > Duplicate sets the copy from its original, in points, right and down.
class IDuplicatePreferences : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3847};

    [[nodiscard]] virtual ZqPoint GetDuplicateOffset() const = 0;
    virtual void SetDuplicateOffset(const ZqPoint& offset) = 0;
};
