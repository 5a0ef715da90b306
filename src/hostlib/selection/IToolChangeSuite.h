#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class ISelectionManager;
class ITool;

/// A selection suite: the current tool changed, and what is selected may follow it. `view` and `tool` may be null.
class IToolChangeSuite : public IZqUnknown {
public:
    static constexpr ZqIID kIID{464};

    virtual void ToolChanged(ITool* tool, const IZqUnknown* view) = 0;
    /// An undo or redo gave the selection back: it should suit the current tool again.
    virtual void ToolChangedForSelection(ITool* tool, ISelectionManager* manager) = 0;
};
