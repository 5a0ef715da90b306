#pragma once

// A framework node that owns a platform window, as the containers that palettes adopt do: the palette library knows
// only platform windows, and a panel's wrapper hands it this one.

#include "platform/windows/core/Types.h"

class IPlatformWindowNode {
public:
    /// Makes the window first when `create` is set.
    [[nodiscard]] virtual HWND GetPlatformWindow(bool create) = 0;

protected:
    ~IPlatformWindowNode() = default;
};
