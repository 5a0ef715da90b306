#include "platform/lumo/controls/popups/PopupModalDialog.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/messages/ModalLoop.h"
#include "platform/windows/window/Windows.h"

#include <cmath>
#include <utility>

namespace lumoui::controls {

namespace {

constexpr char16_t kClassName[] = u"UI_PopupModalDialog";

/// The popup's tree: a raised panel behind whatever it holds.
class PopupRoot final : public ui::UI_RootNode {
protected:
    void UI_DrawContent(Scrivet& context) override
    {
        const auto& theme = theme::CurrentTheme();
        const RectF bounds = GetLocalBounds();
        context.FillRect(bounds, theme.Color(theme::ColorRole::kBackground));
        context.FrameRect(bounds, theme.Color(theme::ColorRole::kOutline));
    }
};

UI_PopupModalDialog::RunListener& CurrentRunListener()
{
    static UI_PopupModalDialog::RunListener listener;
    return listener;
}

void TellRunListener(UI_PopupModalDialog& popup, bool running)
{
    // A copy, so that the listener may put another in its place.
    if (auto listener = CurrentRunListener())
        listener(popup, running);
}

} // namespace

UI_PopupModalDialog::UI_PopupModalDialog(HWND owner, std::u16string title, PointF topLeft, SizeF size, float scale)
    : owner_(owner)
    , title_(std::move(title))
    , root_(MakeRef<PopupRoot>())
{
    WNDCLASSW windowClass{.lpfnWndProc = &UI_PopupModalDialog::Procedure, .lpszClassName = kClassName};
    RegisterClassW(&windowClass); // fails harmlessly once registered
    window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, title_.c_str(), WS_POPUP, int(std::lround(topLeft.x)),
                              int(std::lround(topLeft.y)), int(std::lround(size.width * scale)),
                              int(std::lround(size.height * scale)), owner, nullptr, nullptr, nullptr);
    if (!window_) {
        ASSERT_FAIL("A modal popup has no window");
        return;
    }
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    host_ = new ui::UI_WindowHost(window_, root_);
}

UI_PopupModalDialog::~UI_PopupModalDialog()
{
    Close();
}

void UI_PopupModalDialog::RunModal()
{
    if (!window_ || running_)
        return;
    // Held: the content may let go of the popup while it runs.
    const IntrusivePtr<UI_PopupModalDialog> self(this);
    running_ = true;
    if (owner_)
        EnableWindow(owner_, FALSE);
    ShowWindow(window_, SW_SHOW);
    SetActiveWindow(window_);
    TellRunListener(*this, true);
    // Quitting ends the run; the loop above hears of it too.
    if (!windows::RunModalLoop([this] { return running_; }))
        running_ = false;
    TellRunListener(*this, false);
    // The owner comes back before the popup goes, so that it, and not some other window, becomes active.
    if (owner_) {
        EnableWindow(owner_, TRUE);
        SetActiveWindow(owner_);
    }
    if (window_)
        ShowWindow(window_, SW_HIDE);
}

void UI_PopupModalDialog::EndModal()
{
    running_ = false;
}

void UI_PopupModalDialog::Close()
{
    running_ = false;
    const HWND window = window_;
    if (!window)
        return;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (IsWindow(window))
        DestroyWindow(window);
    Forget();
}

void UI_PopupModalDialog::Forget()
{
    running_ = false;
    window_ = nullptr;
    // Unbound by now; it may still be handling the click that closed the popup.
    if (auto* host = std::exchange(host_, nullptr))
        host->Release();
}

UI_PopupModalDialog::RunListener UI_PopupModalDialog::SetRunListener(RunListener listener)
{
    return std::exchange(CurrentRunListener(), std::move(listener));
}

LRESULT UI_PopupModalDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* popup = reinterpret_cast<UI_PopupModalDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE && popup) {
            popup->EndModal();
            return 0;
        }
        // What the tree left of Tab moves through its controls, as in any dialog.
        if (wParam == VK_TAB && popup) {
            popup->root_->MoveFocus((GetKeyState(VK_SHIFT) & 0x8000) == 0);
            return 0;
        }
        break;
    case WM_ACTIVATE:
        // Another application took the user: the popup has lost its moment.
        if (LOWORD(wParam) == WA_INACTIVE && popup && !lParam)
            popup->EndModal();
        break;
    case WM_NCDESTROY:
        if (popup)
            popup->Forget();
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace lumoui::controls
