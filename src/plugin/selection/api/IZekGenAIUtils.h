#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the utilities boss: whether the generative features are offered here.
class IZekGenAIUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91294};

    /// Whether the generative features are held back, as in a region or an installation that may not offer them.
    [[nodiscard]] virtual bool IsRestricted() const = 0;
    /// Whether the type tools that go with them are offered.
    [[nodiscard]] virtual bool OffersTypeTools() const = 0;
};
