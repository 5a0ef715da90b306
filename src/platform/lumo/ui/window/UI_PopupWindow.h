#pragma once

#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/core/Types.h"

#include <functional>
#include <optional>

namespace lumoui::ui {

class UI_WindowHost;

/// A top-level window of its own for a pop-up's nodes (a menu, a list, a tip), so that it is drawn above every child
/// window of the window that opened it and may reach past that window's edge. It is owned by that window, never
/// activates and never takes the keyboard: keys stay with the owner, whose event filters drive the pop-up.
class UI_PopupWindow {
public:
    /// Where a window's tree lies on the screen, in that tree's layout units.
    struct Screen {
        HWND window = nullptr;
        /// The tree's top left on the screen.
        PointF origin;
        /// The work area of the monitor that shows the window: the room a pop-up has.
        RectF room;
        float scale = 1;
    };
    /// Nullopt when the tree is in no window.
    [[nodiscard]] static std::optional<Screen> ScreenOf(const UI_RootNode& root);

    /// Shows `content`, filling the window, at `bounds` on the screen in layout units of `scale`. `onDismiss` is told
    /// when the owner moves or is deactivated, as the pop-up should then close.
    UI_PopupWindow(HWND owner, IntrusivePtr<UI_Node> content, const RectF& bounds, float scale,
                   std::function<void()> onDismiss);
    /// Destroys the window; its host goes once done with the messages it is handling, as the click that closed it.
    ~UI_PopupWindow();

    UI_PopupWindow(const UI_PopupWindow&) = delete;
    UI_PopupWindow& operator=(const UI_PopupWindow&) = delete;

    /// Tells the pop-ups that the window owns to close, as its host does when it moves or is deactivated.
    static void DismissOwnedBy(HWND owner);

    /// Null when it could not be made.
    [[nodiscard]] HWND GetWindow() const { return window_; }

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND owner_;
    HWND window_ = nullptr;
    IntrusivePtr<UI_Node> content_;
    std::function<void()> onDismiss_;
};

} // namespace lumoui::ui
