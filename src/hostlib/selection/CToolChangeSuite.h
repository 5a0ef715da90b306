#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IToolChangeSuite.h"

class IControlView;

/// The base of a concrete selection's tool-change suite. A change of tool goes through `HandlePointerTools`, which
/// hands the view, as the tool's target, to `HandleToolTarget`; the handlers of the kinds of tool are there for a
/// selection that follows that kind, and do nothing unless it overrides them.
class CToolChangeSuite : public CZqUnknown<IToolChangeSuite> {
public:
    using CZqUnknown::CZqUnknown;

    void ToolChangedForSelection(ITool*, ISelectionManager*) override { }

    virtual void HandlePointerTools(ITool* tool, const IZqUnknown* view);
    virtual void HandlePathManipulation(ITool*, const IZqUnknown*) { }
    virtual void HandlePointerTool(ITool*, const IZqUnknown*) { }
    virtual void HandleTextTool(ITool*, const IZqUnknown*) { }
    virtual void HandleFrameGridTool(ITool*, const IZqUnknown*) { }
    /// What the tool now works on.
    virtual void HandleToolTarget(const IZqUnknown* target) = 0;
};
