#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

class IWindow;

/// What the window-zoom command changes: the window, and whether it is to be zoomed (non-zero) or unzoomed.
class IZoomWinCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3591};

    /// Keeps the window without a reference.
    virtual void SetZoomWinCmdData(IWindow* window, const std::int32_t& zoomState) = 0;
    [[nodiscard]] virtual IWindow* GetWindow() const = 0;
    [[nodiscard]] virtual std::int32_t GetZoomState() const = 0;
};
