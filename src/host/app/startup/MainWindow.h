#pragma once

#include "platform/windows/core/Types.h"

/// The program's own window, which stands until the plug-in's application frame takes over: its name on a calm dark
/// ground. Closing it ends the message loop.
class MainWindow {
public:
    /// Needs an open display.
    MainWindow();
    ~MainWindow();

    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    [[nodiscard]] HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};
