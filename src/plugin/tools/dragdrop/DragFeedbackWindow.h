#pragma once

#include "platform/windows/Types.h"

/// A window over all others in the shape of a screen region, which the mouse passes through and which never takes
/// the focus: the highlight around a drop target that accepts a drag, or the image of what a drag carries, which
/// follows the pointer.
class DragFeedbackWindow {
public:
    enum class Look {
        /// A band in the accent colour just inside the region's bounds.
        kTargetHighlight,
        /// A see-through tint of the accent colour, edged in the colour itself.
        kDragImage,
    };

    explicit DragFeedbackWindow(Look look)
        : look_(look)
    {
    }
    ~DragFeedbackWindow();
    DragFeedbackWindow(const DragFeedbackWindow&) = delete;
    DragFeedbackWindow& operator=(const DragFeedbackWindow&) = delete;

    /// Shows the shape of `region`, which it takes over, with the region's (0, 0) at `origin` on the screen. An empty
    /// region hides the window.
    void Show(HRGN region, POINT origin = {});
    /// Keeps the shape and moves its (0, 0) to `origin`.
    void MoveTo(POINT origin);
    void Hide();

    [[nodiscard]] bool IsShown() const;
    /// Null until first shown.
    [[nodiscard]] HWND GetSysWindow() const { return window_; }

private:
    [[nodiscard]] HWND EnsureWindow();

    Look look_;
    HWND window_ = nullptr;
    /// Where the window's top left lies from the region's (0, 0).
    POINT offset_{};
};
