#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On the boss of the sample-effects icon: the sample effects that it offers, a list for graphics and one for text,
/// each effect a display name and the icon resource of its picture. Indexes are not checked: stay below the count.
class IGraphicEffectsData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91300};

    [[nodiscard]] virtual int32_t GetEffectCount(bool text) const = 0;
    /// Translated.
    [[nodiscard]] virtual const ZqString& GetEffectName(int32_t index, bool text) const = 0;
    [[nodiscard]] virtual int32_t GetEffectImageId(int32_t index, bool text) const = 0;
};
