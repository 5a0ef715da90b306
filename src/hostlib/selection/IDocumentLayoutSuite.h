#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class ILayoutControlData;

/// A selection suite: hands the layout view's control data to the concrete selections.
class IDocumentLayoutSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{475};

    virtual ErrorCode ProcessLayoutControlData(ILayoutControlData* data) = 0;
};
