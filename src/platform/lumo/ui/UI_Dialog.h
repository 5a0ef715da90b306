#pragma once

#include "platform/lumo/ui/UI_RootNode.h"

#include <functional>
#include <memory>

namespace lumoui::ui {

/// The root of a dialog's tree, as the framework knows a dialog: what is to run once the dialog has closed, and
/// whether it has stepped aside for a while, as while the work it started shows a dialog of its own. The window that
/// shows it tells it when it has closed, and hears when it leaves or returns.
class UI_Dialog : public UI_RootNode {
public:
    using PostCloseCallback = std::shared_ptr<std::function<void()>>;

    /// Replaces the one set before; it runs once, after the dialog's window has gone.
    void SetUIPostCloseCallback(PostCloseCallback callback) { postClose_ = std::move(callback); }
    /// Runs the post-close callback, and forgets it. Called by the window, once it has gone.
    void DialogClosed();

    /// The dialog steps aside: its window hides until it returns.
    void AllowLeave() { SetShown(false); }
    /// The dialog shows again.
    void AllowReturn() { SetShown(true); }
    [[nodiscard]] bool IsShown() const { return shown_; }
    /// Told of each change; the window that shows the dialog listens.
    void SetShownListener(std::function<void(bool shown)> listener) { shownListener_ = std::move(listener); }

private:
    void SetShown(bool shown);

    PostCloseCallback postClose_;
    bool shown_ = true;
    std::function<void(bool)> shownListener_;
};

} // namespace lumoui::ui
