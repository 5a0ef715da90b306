#pragma once

#include "hostlib/actions/IActionComponent.h"
#include "hostlib/object_model/CZqUnknown.h"

/// The base of an action component. Its actions keep the states that their menu resources give them unless it
/// updates them itself.
class CActionComponent : public CZqUnknown<IActionComponent> {
public:
    using CZqUnknown::CZqUnknown;

    void UpdateActionStates(IActiveContext*, IActionStateList*, POINT, IZqUnknown*) override { }
};
