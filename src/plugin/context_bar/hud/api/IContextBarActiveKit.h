#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On a widget's boss: whether the bar places the widget now. A widget without one is always placed.
class IContextBarActiveKit : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91318};

    [[nodiscard]] virtual bool IsKitActive() const = 0;
};
