#pragma once

#include "platform/lumo/core/MainThread.h"
#include "platform/windows/core/Types.h"

#include <memory>

namespace lumoui::ui {

/// Runs the calls that any thread hands to the main one (`AsyncCallFromMainThread`) in the main thread's message loop,
/// as messages to a window of its own. While it lives, the thread that made it is the framework's main thread.
class UI_MainThreadLoop {
public:
    UI_MainThreadLoop();
    /// Calls that have not run by then are dropped.
    ~UI_MainThreadLoop();

    UI_MainThreadLoop(const UI_MainThreadLoop&) = delete;
    UI_MainThreadLoop& operator=(const UI_MainThreadLoop&) = delete;

private:
    class Adaptor;

    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_ = nullptr;
    std::shared_ptr<Adaptor> adaptor_;
};

} // namespace lumoui::ui
