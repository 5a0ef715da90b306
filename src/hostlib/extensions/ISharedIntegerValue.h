#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On the session: one whole number that panels set and read back through the client host functions, kept for as
/// long as the program runs.
class ISharedIntegerValue : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134442};

    [[nodiscard]] virtual std::int32_t GetValue() const = 0;
    virtual void SetValue(std::int32_t value) = 0;
};
