#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On a panel's wrapper: hands the palette library the panel's minimum, preferred and maximum sizes and its count of
/// display states.
class ITarnPaletteSizer : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91181};

    virtual void UpdateTarnPaletteSizes() = 0;
    virtual void UpdateTarnStateCounts() = 0;
};
