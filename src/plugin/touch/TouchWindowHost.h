#pragma once

#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/tarn/api/TarnTypes.h"
#include "platform/windows/core/Types.h"

#include <memory>

namespace lumoui::ui {
class UI_WindowHost;
}
namespace nalu::workspace {
class Workspace;
}

/// Puts the touch window on the screen: a child window of the frame over its content below the menu bar, whose tree
/// holds the application's workspace, so that the touch window and its containers fill it, draw and take input. It
/// follows the frame's size, stands in front of the frame's other windows while it shows, and gives the workspace back
/// when it goes.
class TouchWindowHost final {
public:
    /// Without a frame, or where the main window is no touch window, nothing is made: `IsHosting` answers false.
    TouchWindowHost(HWND frame, nalu::workspace::Workspace& workspace);
    ~TouchWindowHost();
    TouchWindowHost(const TouchWindowHost&) = delete;
    TouchWindowHost& operator=(const TouchWindowHost&) = delete;

    [[nodiscard]] bool IsHosting() const { return window_ != nullptr; }
    [[nodiscard]] HWND GetWindow() const { return window_; }

    void ShowWindow(bool show);
    /// Takes the frame's content rectangle again.
    void FollowFrame();

private:
    class Root;

    static std::int32_t OnFrameEvent(TarnHostEventType kind, void*, void* self, TarnDictionary arguments);

    HWND frame_;
    HWND window_ = nullptr;
    lumocore::IntrusivePtr<Root> root_;
    std::unique_ptr<lumoui::ui::UI_WindowHost> host_;
    bool listening_ = false;
};
