#pragma once

#include "hostlib/base/ZqLocaleId.h"

#include <initializer_list>

/// Whether the interface locale's product feature set, by its high byte, is one of `products`.
[[nodiscard]] inline bool RunsAsProduct(std::initializer_list<ProductFeatureSet> products)
{
    const auto running = static_cast<uint16_t>(WLocaleSetting::GetLocale().featureSet & 0xFF00);
    for (ProductFeatureSet product : products)
        if (running == static_cast<uint16_t>(product))
            return true;
    return false;
}
