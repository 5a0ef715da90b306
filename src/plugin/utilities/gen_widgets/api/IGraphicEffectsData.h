#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <vector>

/// On the boss of the sample-effects icon: the sample prompts that it offers, a list for graphics and one for text,
/// each prompt paired with an identifier, which is also the icon resource of its picture. Indexes are not checked:
/// stay below the count of the same list.
class IGraphicEffectsData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91300};

    [[nodiscard]] virtual int32_t GetSampleCount(bool text) const = 0;
    /// Translated.
    [[nodiscard]] virtual const ZqString& GetSamplePrompt(int32_t index, bool text) const = 0;
    [[nodiscard]] virtual const int32_t& GetSampleIdentifier(int32_t index, bool text) const = 0;
    [[nodiscard]] virtual const std::vector<ZqString>& GetSamplePrompts(bool text) const = 0;
    [[nodiscard]] virtual const std::vector<int32_t>& GetSampleIdentifiers(bool text) const = 0;
};
