#pragma once

#include "hostlib/cursors/ICursorProvider.h"

/// What the application gives each resize corner: the cursor over it, and the resizing of the window that holds it.
/// On the application.
class IResizeCornerHandOver : public ICursorProvider {
public:
    static constexpr ZqIID kIID{91195};

    /// The size of the window that a corner in `window` (or in one of its children) resizes, in pixels; 0 by 0 when
    /// it resizes none.
    [[nodiscard]] virtual SIZE GetResizableSize(HWND window) = 0;
    /// Gives that window the size, kept within what it can take; answers whether it changed.
    virtual bool ResizeWindow(HWND window, SIZE size) = 0;
};
