#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>

class IWindow;

/// What the window-resize command changes: the window, the content size it is to get, and the size it had.
class IResizeWinCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3590};

    /// Keeps the window without a reference, and its content size as the old size.
    virtual void SetResizeWinCmdData(IWindow* window, const std::int32_t& newWidth, const std::int32_t& newHeight) = 0;
    [[nodiscard]] virtual IWindow* GetWindow() const = 0;
    virtual void GetNewSize(std::int32_t& width, std::int32_t& height) const = 0;
    /// The new size less the old.
    virtual void GetSizeChange(std::int32_t& dx, std::int32_t& dy) const = 0;
};
