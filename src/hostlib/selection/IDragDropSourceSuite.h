#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

class IDataExchangeHandler;

/// A selection suite: whether the selection can be dragged out, and putting it into an outgoing drag.
class IDragDropSourceSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{417};

    [[nodiscard]] virtual bool CanDragSelection() const = 0;
    /// Adds this part of the selection to the drag's data; `bounds` grows by what it adds.
    virtual ErrorCode AddSelectionToDrag(IDataExchangeHandler* handler, ZqRect& bounds) = 0;
};
