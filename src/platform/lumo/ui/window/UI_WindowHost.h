#pragma once

#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/windows/core/Types.h"

#include <vector>

namespace lumoui::ui {

/// Binds a tree of nodes to a window: its paint messages draw the damaged area, its mouse and key messages become
/// node events, and the tree follows its size and its display's scale.
///
/// It replaces the window's procedure, passing on what it does not take, and puts the old one back when it goes. It
/// does nothing of its own that the tree can do without a window.
class UI_WindowHost {
public:
    UI_WindowHost(HWND window, IntrusivePtr<UI_RootNode> root);
    ~UI_WindowHost();

    UI_WindowHost(const UI_WindowHost&) = delete;
    UI_WindowHost& operator=(const UI_WindowHost&) = delete;

    /// For a host that its window owns, made with new: deletes it now, or when it is done with the messages that it
    /// is handling, as a window destroyed in its own click is.
    void Release();

    /// Null once the window is destroyed.
    [[nodiscard]] HWND GetWindow() const { return window_; }
    [[nodiscard]] UI_RootNode& GetRoot() const { return *root_; }
    [[nodiscard]] static UI_WindowHost* FromWindow(HWND window);
    /// The host whose window shows the tree, or null.
    [[nodiscard]] static UI_WindowHost* FromRoot(const UI_RootNode& root);
    /// Every host bound to a window now, in the order in which they were bound.
    [[nodiscard]] static std::vector<UI_WindowHost*> All();

private:
    static LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleNow(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);

    void Paint();
    void FollowClientSize();
    void FollowScale();
    void InvalidateInPixels(const RectF& damage);
    bool OnMouse(UINT message, WPARAM wParam, LPARAM lParam);
    bool OnKey(UINT message, WPARAM wParam, LPARAM lParam);
    [[nodiscard]] PointF ToLayout(int x, int y) const;
    void Unbind();

    HWND window_;
    IntrusivePtr<UI_RootNode> root_;
    WNDPROC previous_ = nullptr;
    bool trackingLeave_ = false;
    bool releasingCapture_ = false;
    /// How many of its messages are being handled, one inside another.
    int handling_ = 0;
    bool released_ = false;
};

} // namespace lumoui::ui
