#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the session: how far the arrow keys move what is selected.
class IArrowKeyPreferences : public IZqUnknown {
public:
    static constexpr ZqIID kIID{4610};

    /// In points; a key with Ctrl moves a tenth of it, with Shift ten times it.
    [[nodiscard]] virtual double GetArrowKeyIncrement() const = 0;
    /// An increment that is not above 0 is not taken.
    virtual void SetArrowKeyIncrement(double points) = 0;
};
