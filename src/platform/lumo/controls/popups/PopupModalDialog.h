#pragma once

#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/core/Types.h"

#include <functional>
#include <string>

namespace lumoui::ui {
class UI_WindowHost;
}

namespace lumoui::controls {

/// A small window without a frame that opens at a point beside the control that asked for it, as a palette of
/// choices does, and holds the user until it ends: its owner takes no input while it runs. It ends when its content
/// ends it, on Escape, or when the application loses the user to another; it is drawn as a raised panel.
class UI_PopupModalDialog : public lumocore::utility::RefCountedObject {
public:
    /// `topLeft` is on the screen, in pixels; `size` is in layout units, shown at the scale of the owner's display.
    UI_PopupModalDialog(HWND owner, std::u16string title, PointF topLeft, SizeF size, float scale);
    ~UI_PopupModalDialog() override;

    UI_PopupModalDialog(const UI_PopupModalDialog&) = delete;
    UI_PopupModalDialog& operator=(const UI_PopupModalDialog&) = delete;

    /// What the popup shows: its content goes in as children, in layout units from the popup's top left.
    [[nodiscard]] ui::UI_RootNode& GetRootView() const { return *root_; }
    [[nodiscard]] const std::u16string& GetTitle() const { return title_; }
    /// Null when it could not be made, or once it is closed.
    [[nodiscard]] HWND GetWindow() const { return window_; }

    /// Shows it and handles messages, with the idle work between them, until the run ends.
    void RunModal();
    /// Ends the run; the window stays until it is closed or destroyed.
    void EndModal();
    [[nodiscard]] bool IsRunning() const { return running_; }
    /// Hides and destroys the window.
    void Close();

    /// Told as each run starts and as it ends, before the popup closes: a test that drives the popup waits for it so.
    using RunListener = std::function<void(UI_PopupModalDialog& popup, bool running)>;
    /// Answers the one before.
    static RunListener SetRunListener(RunListener listener);

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// The window has gone, by Close or with its owner.
    void Forget();

    HWND owner_;
    HWND window_ = nullptr;
    /// Made with new; it goes once unbound from the window.
    ui::UI_WindowHost* host_ = nullptr;
    std::u16string title_;
    IntrusivePtr<ui::UI_RootNode> root_;
    bool running_ = false;
};

} // namespace lumoui::controls
