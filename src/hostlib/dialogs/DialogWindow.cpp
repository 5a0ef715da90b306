#include "hostlib/dialogs/DialogWindow.h"

#include "platform/lumo/ui/UI_Dialog.h"
#include "platform/lumo/ui/UI_NodeManager.h"

#include "hostlib/idle/IdleFlagHold.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/ButtonBase.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/containers/ScrollView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/core/CustomSettings.h"
#include "platform/lumo/ui/Events.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/windows/core/MessageIds.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/messages/ModalLoop.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace lumoui;

namespace {

/// In the order in which they are read, the first shown button marked for Escape.
controls::Button* FirstEscapeButton(ui::UI_Node& node)
{
    if (auto* button = dynamic_cast<controls::Button*>(&node);
        button && button->IsEscape() && button->IsVisibleInTree())
        return button;
    for (const auto& child : node.GetChildren()) {
        if (auto* found = FirstEscapeButton(*child))
            return found;
    }
    return nullptr;
}

/// A control that holds a value, as a text field, a check box, a choice or a list does, rather than one that acts when
/// pressed, as a button, an icon or a link does.
bool IsField(const ui::UI_Node& node)
{
    return !dynamic_cast<const controls::ButtonBase*>(&node) || dynamic_cast<const controls::CheckBox*>(&node)
           || dynamic_cast<const controls::RadioButton*>(&node) || dynamic_cast<const controls::DropDown*>(&node);
}

constexpr char16_t kClass[] = u"FrontisDialog";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

/// A modal dialog goes without its close box where the application says so: it is answered by its buttons or Escape.
DWORD StyleFor(DialogWindow::Mode mode)
{
    const auto* settings = lumocore::config::CustomSettings::Get();
    const bool closeBox = mode != DialogWindow::Mode::kModal || !settings
                          || settings->GetBool(lumocore::config::kShowCloseBoxOnModalDialogsSetting, true);
    return closeBox ? kStyle : kStyle & ~WS_SYSMENU;
}
/// In layout units.
constexpr float kMinimumWidth = 320;

} // namespace

void DialogWindow::RegisterDialogClass()
{
    static const bool registered = [] {
        WNDCLASSW windowClass{.lpfnWndProc = &DialogWindow::Procedure, .lpszClassName = kClass};
        return RegisterClassW(&windowClass) != 0;
    }();
    (void)registered;
}

namespace {

/// The work area of the screen that the window stands on, or of the main one.
RECT WorkAreaOf(HWND window)
{
    MONITORINFO info{.cbSize = sizeof(MONITORINFO)};
    if (window && GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info))
        return info.rcWork;
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        area = {0, 0, 0, 0};
    return area;
}

/// The outer rectangle of a window whose client area has this size, with its top left corner at `at` or else centred
/// on the owner when there is one, else on the screen; it is kept within `area`, the work area of a screen, smaller
/// when it would not fit. Screens left of or above the main one have negative coordinates.
RECT PlaceOver(const RECT& area, HWND owner, int width, int height, std::optional<POINT> at = {})
{
    RECT rect{0, 0, width, height};
    AdjustWindowRectEx(&rect, kStyle, FALSE, 0);
    const bool known = area.right > area.left && area.bottom > area.top;
    // Without an owner (as at the very end, when the frame is gone) the dialog stands in the middle of the screen.
    RECT ownerRect{};
    if (!owner || !GetWindowRect(owner, &ownerRect))
        ownerRect = known ? area : RECT{0, 0, 0, 0};
    int outerWidth = rect.right - rect.left;
    int outerHeight = rect.bottom - rect.top;
    if (known) {
        outerWidth = std::min<int>(outerWidth, area.right - area.left);
        outerHeight = std::min<int>(outerHeight, area.bottom - area.top);
    }
    int x = at ? at->x : (ownerRect.left + ownerRect.right - outerWidth) / 2;
    int y = at ? at->y : (ownerRect.top + ownerRect.bottom - outerHeight) / 2;
    if (known) {
        x = std::clamp<int>(x, area.left, area.right - outerWidth);
        y = std::clamp<int>(y, area.top, area.bottom - outerHeight);
    } else if (!at) {
        x = std::max(0, x);
        y = std::max(0, y);
    }
    return {x, y, x + outerWidth, y + outerHeight};
}

DialogWindow::RunListener& CurrentRunListener()
{
    static DialogWindow::RunListener listener;
    return listener;
}

/// The modal runs in progress, nested in one another.
int gModalRuns = 0;
int gModalRunCount = 0;
int gModalEndings = 0;

void TellRunListener(DialogWindow& dialog, bool running)
{
    // A copy, so that the listener may put another in its place.
    if (auto listener = CurrentRunListener())
        listener(dialog, running);
}

/// A modal dialog asked for over a window that another modal dialog already holds belongs to that dialog: it is the
/// one that must stay disabled meanwhile and take the keyboard back afterwards.
HWND OwnerInFront(HWND owner, DialogWindow::Mode mode)
{
    if (!owner || mode != DialogWindow::Mode::kModal || IsWindowEnabled(owner))
        return owner;
    const HWND active = GetActiveWindow();
    return active && active != owner && IsWindowEnabled(active) ? active : owner;
}

} // namespace

DialogWindow::DialogWindow(HWND owner, const std::u16string& title, IntrusivePtr<ui::UI_RootNode> root, Mode mode)
    : owner_(OwnerInFront(owner, mode))
    , activeBefore_(GetActiveWindow())
    , focusBefore_(GetFocus())
    , root_(std::move(root))
    , mode_(mode)
{
    RegisterDialogClass();
    window_ =
        CreateWindowExW(0, kClass, title.c_str(), StyleFor(mode_), 0, 0, 100, 100, owner_, nullptr, nullptr, nullptr);
    if (!window_)
        return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The tree has the keys first, so that a field confirms or refuses its text; what it leaves comes to Procedure.
    host_ = std::make_unique<ui::UI_WindowHost>(window_, root_);
    // Only Enter on a check box or a radio button is taken before the tree, where it would change the mark.
    hostProcedure_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DialogWindow::MarkProcedure)));
    SizeToContent();
    if (owner_ && mode_ == Mode::kModal)
        EnableWindow(owner_, FALSE);
    if (mode_ == Mode::kModal)
        HoldOtherWindows();
    ShowWindow(window_, SW_SHOW);
    SetActiveWindow(window_);
    FocusFirst();
}

void DialogWindow::HoldOtherWindows()
{
    // A modal dialog holds the whole application, not its owner alone: a floating document or palette window that
    // took a click meanwhile would take the keyboard from the dialog, and its edits would run under the dialog's loop.
    // Those that are disabled already stay as they are; those that open meanwhile, as a pop-up of the dialog, work.
    struct Visit {
        DialogWindow* dialog;
    } visit{this};
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            DialogWindow& dialog = *reinterpret_cast<Visit*>(parameter)->dialog;
            if (window != dialog.window_ && window != dialog.owner_ && IsWindowVisible(window)
                && IsWindowEnabled(window)) {
                EnableWindow(window, FALSE);
                dialog.heldWindows_.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&visit));
}

void DialogWindow::SetDefaultButton(controls::Button* button)
{
    defaultButton_ = button;
    // Named once the dialog stands, the default button takes the first focus unless a field has it.
    if (auto* focused = root_->GetFocusedNode(); !focused || (focused == firstFocus_.get() && !IsField(*focused)))
        FocusFirst();
}

void DialogWindow::FocusFirst()
{
    const auto chain = root_->GetFocusChain();
    const auto field = std::ranges::find_if(chain, [](const ui::UI_Node* node) { return IsField(*node); });
    ui::UI_Node* first = field != chain.end() ? *field : nullptr;
    if (!first && defaultButton_ && std::ranges::count(chain, defaultButton_) > 0)
        first = defaultButton_;
    if (!first) {
        const auto control = std::ranges::find_if(
            chain, [](const ui::UI_Node* node) { return !dynamic_cast<const controls::Link*>(node); });
        first = control != chain.end() ? *control : nullptr;
    }
    // Shown with its ring, as after Tab: the keyboard is where the dialog starts.
    if (first && first->UI_GainKeyboardFocus(ui::FocusReason::kTab)) {
        firstFocus_ = first;
        ScrollToFocus();
    }
}

DialogWindow::~DialogWindow()
{
    // The owner comes back before the dialog goes, so that it, and not some other window, becomes active.
    for (HWND held : heldWindows_)
        if (IsWindow(held))
            EnableWindow(held, TRUE);
    if (owner_ && mode_ == Mode::kModal)
        EnableWindow(owner_, TRUE);
    if (!window_)
        return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    host_.reset();
    // The keyboard goes back where it was, to a floating palette's field as to the frame, or to the owner when that
    // window has gone, is hidden or is held by another dialog meanwhile. It goes before the dialog does: a window that
    // the going dialog handed it to first would ask the screen for it too, and the two asks would cross.
    const auto takesKeys = [this](HWND window) {
        return window && window != window_ && IsWindow(window) && IsWindowVisible(window) && IsWindowEnabled(window);
    };
    if (takesKeys(focusBefore_) && takesKeys(GetAncestor(focusBefore_, GA_ROOT)))
        SetFocus(focusBefore_);
    else if (takesKeys(activeBefore_))
        SetActiveWindow(activeBefore_);
    else if (owner_)
        SetActiveWindow(owner_);
    DestroyWindow(window_);
    // What waited for the dialog to close runs once its window has gone.
    if (auto* dialog = dynamic_cast<lumoui::ui::UI_Dialog*>(root_.get())) {
        dialog->SetShownListener(nullptr);
        dialog->DialogClosed();
    }
}

ui::UI_Node* DialogWindow::Content() const
{
    if (scroller_)
        return scroller_->GetContent();
    return root_->GetChildren().empty() ? nullptr : root_->GetChildren().front().get();
}

void DialogWindow::HoldInScroller(bool hold)
{
    if (hold == bool(scroller_) || root_->GetChildren().empty())
        return;
    const WeakPtr<ui::UI_Node> focused = root_->GetFocusedNode();
    const IntrusivePtr<ui::UI_Node> content(Content());
    if (hold) {
        root_->RemoveChild(*content);
        scroller_ = MakeRef<controls::ScrollView>();
        scroller_->SetContent(content);
        root_->AddChild(scroller_);
    } else {
        scroller_->SetContent(nullptr);
        root_->RemoveChild(*scroller_);
        scroller_.reset();
        root_->AddChild(content);
    }
    if (const auto node = focused.lock(); node && root_->GetFocusedNode() != node.get())
        root_->SetFocusedNode(node.get(), ui::FocusReason::kProgram);
}

void DialogWindow::ScrollToFocus()
{
    const ui::UI_Node* content = Content();
    const ui::UI_Node* focused = root_->GetFocusedNode();
    if (!scroller_ || !content || !focused || !content->IsAncestorOf(*focused))
        return;
    RectF at = focused->GetBoundsInRoot();
    const RectF origin = content->GetBoundsInRoot();
    at.x -= origin.x;
    at.y -= origin.y;
    scroller_->ScrollIntoView(at);
}

void DialogWindow::SizeToContent()
{
    ui::UI_Node* held = Content();
    if (!held)
        return;
    auto& content = *held;
    SizeF size = controls::PreferredSizeOf(content);
    // A short message or a small form still makes a dialog that reads as one, with room for its title.
    size.width = std::max(size.width, kMinimumWidth);
    const float scale = root_->GetScale();
    const int width = int(std::ceil(size.width * scale));
    const int height = int(std::ceil(size.height * scale));
    std::optional<POINT> at;
    if (RECT current{}; placed_ && GetWindowRect(window_, &current))
        at = POINT{current.left, current.top};
    // Once placed, the dialog stays on the screen where it stands, which the user may have moved it to.
    const RECT rect = PlaceOver(WorkAreaOf(at ? window_ : owner_), owner_, width, height, at);
    SetWindowPos(window_, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, SWP_NOZORDER);
    placed_ = true;
    // Kept within the screen, the window may be smaller than its content asks: the content then scrolls.
    RECT client{};
    GetClientRect(window_, &client);
    HoldInScroller(client.right < width || client.bottom < height);
    root_->GetChildren().front()->SetBounds(root_->GetLocalBounds());
    if (scroller_) {
        scroller_->LayoutContent();
        ScrollToFocus();
    } else if (auto* box = dynamic_cast<controls::Box*>(&content)) {
        // Content whose size stayed the same may still hold controls whose texts, and so preferred sizes, changed.
        box->Layout();
    }
}

int32_t DialogWindow::RunModal()
{
    if (!window_ || mode_ != Mode::kModal)
        return 0;
    running_ = true;
    ++gModalRuns;
    ++gModalRunCount;
    {
        // Every dialog and alert runs here: the idle tasks that wait for the user to be free hold back meanwhile.
        const IdleFlagHold modal(IIdleTaskManager::kModalDialogUp);
        lumoui::ui::UI_NodeManager* nodes = lumoui::ui::UI_NodeManager::Get(true);
        nodes->PushModalWindow(root_.get());
        if (auto* dialog = dynamic_cast<lumoui::ui::UI_Dialog*>(root_.get()))
            dialog->SetShownListener([window = window_](bool shown) { ShowWindow(window, shown ? SW_SHOW : SW_HIDE); });
        TellRunListener(*this, true);
        if (!windows::RunModalLoop([this] { return running_; })) {
            // The application is quitting: the dialog counts as cancelled, and the loop above hears of it too.
            PressCancel();
            running_ = false;
        }
        nodes->PopModalWindow(root_.get());
    }
    if (std::exchange(ending_, false))
        --gModalEndings;
    --gModalRuns;
    TellRunListener(*this, false);
    return result_;
}

bool DialogWindow::IsModalRunning()
{
    return gModalRuns > 0;
}

int DialogWindow::ModalDepth()
{
    return gModalRuns;
}

int DialogWindow::ModalRunCount()
{
    return gModalRunCount;
}

bool DialogWindow::IsModalEnding()
{
    return gModalEndings > 0;
}

DialogWindow::RunListener DialogWindow::SetRunListener(RunListener listener)
{
    return std::exchange(CurrentRunListener(), std::move(listener));
}

void DialogWindow::EndModal(int32_t result)
{
    result_ = result;
    if (std::exchange(running_, false) && mode_ == Mode::kModal && !std::exchange(ending_, true))
        ++gModalEndings;
    // Last, as the listener may destroy the dialog.
    if (mode_ == Mode::kModeless && onEnd_)
        onEnd_(result);
}

void DialogWindow::PressDefault()
{
    if (defaultButton_ && defaultButton_->IsEnabledInTree())
        defaultButton_->Activate();
}

void DialogWindow::PressCancel()
{
    auto* button = cancelButton_ ? cancelButton_ : EscapeButton();
    if (button && button->IsEnabledInTree())
        button->Activate();
}

controls::Button* DialogWindow::EscapeButton() const
{
    return FirstEscapeButton(*root_);
}

bool DialogWindow::OnKeyDown(WPARAM key)
{
    if (key == WPARAM(ui::keys::kEscape)) {
        // Without a button to press, Escape is the close box, which the window's owner may handle.
        if (cancelButton_ || EscapeButton())
            PressCancel();
        else if (window_)
            SendMessageW(window_, WM_CLOSE, 0, 0);
        return true;
    }
    if (key == WPARAM(ui::keys::kReturn)) {
        PressDefault();
        return true;
    }
    return false;
}

bool DialogWindow::FocusIsOnAMark() const
{
    // Enter on an open drop-down belongs to its list.
    const auto* focused = root_->GetFocusedNode();
    if (const auto* list = dynamic_cast<const controls::DropDown*>(focused); list && list->IsOpen())
        return false;
    return dynamic_cast<const controls::ButtonBase*>(focused) && !dynamic_cast<const controls::Button*>(focused);
}

DialogWindow* DialogWindow::Of(HWND window)
{
    return reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

LRESULT DialogWindow::MarkProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* dialog = Of(window);
    if (!dialog)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_KEYDOWN && wParam == WPARAM(ui::keys::kReturn) && dialog->FocusIsOnAMark()) {
        dialog->PressDefault();
        return 0;
    }
    const LRESULT result = CallWindowProcW(dialog->hostProcedure_, window, message, wParam, lParam);
    if (message == WM_KEYDOWN && wParam == WPARAM(ui::keys::kTab))
        if (auto* still = Of(window))
            still->ScrollToFocus();
    return result;
}

LRESULT DialogWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* dialog = Of(window);
    if (!dialog)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_KEYDOWN && dialog->OnKeyDown(wParam))
        return 0;
    if (message == WM_CLOSE) {
        dialog->PressCancel();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
