#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

/// Remembers, for each toolbar name, whether the toolbar is still to be checked once for fitting its screen, and
/// makes that check: a toolbar that reaches below its screen gets the smaller size setting.
class IToolBarState : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IToolBarState");

    /// True when the toolbar's size setting was changed.
    virtual bool ValidateToolBarPlacement(const ZqString& name) = 0;
    [[nodiscard]] virtual bool IsPlacementCheckPending(const ZqString& name) const = 0;
};
