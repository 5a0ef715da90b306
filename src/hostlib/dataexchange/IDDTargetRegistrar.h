#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the boss of a window: registers the window's platform window as a drop target, so that drags over it reach
/// the drag-and-drop controller, and revokes it. A registered window must be unregistered before it goes.
class IDDTargetRegistrar : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IDDTargetRegistrar");

    virtual void RegisterAsTarget() = 0;
    virtual void UnregisterAsTarget() = 0;
    [[nodiscard]] virtual bool IsRegistered() const = 0;
};
