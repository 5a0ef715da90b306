#pragma once

#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On the utilities boss: the host's generative service, as the native interface sees it.
class IGeneratedAssetUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{148737};

    /// Where the text-to-copy control stands: 0 and 1 leave it inert; 2 to 4 offer fit, shorten, lengthen, refine.
    [[nodiscard]] virtual uint32_t GetTextToCopyState() const = 0;
    /// Reports a usage event of the generative features.
    virtual void LogAnalyticsEvent(TySDMEvent event) = 0;
};
