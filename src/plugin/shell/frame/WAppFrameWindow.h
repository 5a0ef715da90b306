#pragma once

#include "plugin/shell/frame/WWindow.h"

/// The window of the application's main frame. The frame's window belongs to the palette library, which made it:
/// closing lets go of it without destroying it, and keeps the bounds for the next start.
class WAppFrameWindow : public WWindow {
public:
    using WWindow::WWindow;

    void OpenWindow() override;
    void CloseWindow() override;
    /// The close box should have gone through the quit command; this closes the frame and quits all the same.
    void UserClose() override;
};
