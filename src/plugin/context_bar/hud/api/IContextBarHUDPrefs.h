#pragma once

#include "hostlib/base/ZqPoint.h"
#include "hostlib/object_model/IZqUnknown.h"

/// On the session workspace, kept with it: whether the context bar is shown at all, whether it is pinned where the
/// user left it, and its last top left on the screen. Change them through the bar's preference commands.
class IContextBarHUDPrefs : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91296};

    [[nodiscard]] virtual bool GetIsVisible() const = 0;
    virtual void SetIsVisible(bool visible) = 0;
    [[nodiscard]] virtual bool GetIsPinned() const = 0;
    virtual void SetIsPinned(bool pinned) = 0;
    /// Coordinates closer than 1e-8 to the stored ones count as the same.
    virtual void SetHUDPosition(const ZqPoint& position) = 0;
    [[nodiscard]] virtual ZqPoint GetHUDPosition() const = 0;
};
