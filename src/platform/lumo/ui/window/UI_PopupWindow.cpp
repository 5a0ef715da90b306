/*
 * Shows a node tree in a borderless window that floats above its owner without taking activation.
 * The constructor makes the window, puts the content under a new root and hands that root to a
 * window host, which from then on paints it and feeds it input. Open pop-ups stand in one list,
 * through which an owner's host can ask them to close. The window's user data holds the host, and
 * WM_NCDESTROY releases it.
 */
#include "platform/lumo/ui/window/UI_PopupWindow.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumoui::ui {

namespace {

constexpr char16_t kClassName[] = u"UI_PopupWindow";

RectF ToRectF(const RECT& rect)
{
    return RectF::FromEdges(float(rect.left), float(rect.top), float(rect.right), float(rect.bottom));
}

/// The pop-up windows that are open, oldest first.
std::vector<UI_PopupWindow*>& OpenWindows()
{
    static std::vector<UI_PopupWindow*> open;
    return open;
}

} // namespace

std::optional<UI_PopupWindow::Screen> UI_PopupWindow::ScreenOf(const UI_RootNode& root)
{
    const auto* host = UI_WindowHost::FromRoot(root);
    const HWND window = host ? host->GetWindow() : nullptr;
    if (!window)
        return std::nullopt;
    const float scale = root.GetScale();
    // The client area's corner in screen pixels, turned into units below: a corner at (300, 150)
    // with a scale of 1.5 gives (200, 100).
    POINT origin{};
    ClientToScreen(window, &origin);
    MONITORINFO monitor{};
    RectF room;
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        room = ToRectF(monitor.rcWork).Scaled(1 / scale);
    return Screen{window, PointF{float(origin.x), float(origin.y)} / scale, room, scale};
}

UI_PopupWindow::UI_PopupWindow(HWND owner, IntrusivePtr<UI_Node> content, const RectF& bounds, float scale,
                               std::function<void()> onDismiss)
    : owner_(owner)
    , content_(std::move(content))
    , onDismiss_(std::move(onDismiss))
{
    WNDCLASSW windowClass{.lpfnWndProc = &UI_PopupWindow::Procedure, .lpszClassName = kClassName};
    RegisterClassW(&windowClass); // fails harmlessly once registered
    const RectF pixels = bounds.Scaled(scale);
    window_ = CreateWindowExW(WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW, kClassName, u"", WS_POPUP,
                              int(std::lround(pixels.x)), int(std::lround(pixels.y)), int(std::lround(pixels.width)),
                              int(std::lround(pixels.height)), owner, nullptr, nullptr, nullptr);
    if (!window_) {
        ASSERT_FAIL("A pop-up has no window");
        return;
    }
    IntrusivePtr<UI_RootNode> root(new UI_RootNode());
    root->AddChild(content_);
    // The window's procedure deletes its host when the window goes.
    auto* host = new UI_WindowHost(window_, root);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    // Only after the host is made, because its constructor sizes the root to the client area.
    content_->SetBounds(root->GetLocalBounds());
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    OpenWindows().push_back(this);
}

void UI_PopupWindow::DismissOwnedBy(HWND owner)
{
    std::vector<UI_PopupWindow*> owned;
    // Works on a copy, because a dismissal can change the list; each entry is looked up again
    // before it is touched.
    std::ranges::copy_if(OpenWindows(), std::back_inserter(owned),
                         [owner](const UI_PopupWindow* popup) { return popup->owner_ == owner; });
    // Each may close others as it closes, or go.
    for (UI_PopupWindow* popup : owned) {
        if (std::ranges::find(OpenWindows(), popup) == OpenWindows().end() || !popup->onDismiss_)
            continue;
        // Copied, because the call may destroy the pop-up and with it the function that is
        // running.
        const auto onDismiss = popup->onDismiss_;
        onDismiss();
    }
}

UI_PopupWindow::~UI_PopupWindow()
{
    std::erase(OpenWindows(), this);
    // The caller may keep the content and show it elsewhere, so it leaves this root before the
    // window goes.
    if (content_ && content_->GetParent())
        content_->RemoveFromParent();
    // Windows destroys owned windows along with their owner, so this one may be gone already.
    if (!window_ || !IsWindow(window_))
        return;
    DestroyWindow(window_);
}

LRESULT UI_PopupWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCDESTROY:
        // The host has let go of the window by now; it may still be handling a click that closed the pop-up.
        if (auto* host = reinterpret_cast<UI_WindowHost*>(SetWindowLongPtrW(window, GWLP_USERDATA, 0)))
            host->Release();
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace lumoui::ui
