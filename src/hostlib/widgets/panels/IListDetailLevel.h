#pragma once

// A panel whose list shows its rows in more or less detail, as the user chose for it.

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

class IListDetailLevel : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1576};

    [[nodiscard]] virtual std::int32_t GetListDetailLevelCount() const = 0;
    [[nodiscard]] virtual std::int32_t GetListDetailLevel() const = 0;
    virtual void SetListDetailLevel(std::int32_t level) = 0;
};
