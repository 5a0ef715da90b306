#pragma once

#include "hostlib/object_model/IZqUnknown.h"

class IWindow;

/// The window that a close-window command closes.
class ICloseWinCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{3589};

    /// Holds a reference to it; null clears it.
    virtual void SetWindow(IWindow* window) = 0;
    [[nodiscard]] virtual IWindow* GetWindow() const = 0;
};
