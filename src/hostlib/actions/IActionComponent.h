#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

class IActiveContext;
class IActionStateList;

/// Performs the actions behind menu items and shortcuts, and tells whether they can be chosen.
class IActionComponent : public IZqUnknown {
public:
    static constexpr ZqIID kIID{53761};

    /// Marks each action of the list enabled, checked or neither; the point is where the mouse is, in the widget.
    virtual void UpdateActionStates(IActiveContext* context, IActionStateList* actions, POINT mousePoint,
                                    IZqUnknown* widget) = 0;
    virtual void DoAction(IActiveContext* context, ActionID action, POINT mousePoint, IZqUnknown* widget) = 0;
};
