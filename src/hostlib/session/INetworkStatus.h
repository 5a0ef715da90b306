#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

/// On the application: whether the machine can reach the network.
class INetworkStatus : public IZqUnknown {
public:
    static constexpr ZqIID kIID{15899};

    /// `service` 0 asks about the network at large.
    [[nodiscard]] virtual bool IsNetworkAvailable(int32_t service) const = 0;
};
