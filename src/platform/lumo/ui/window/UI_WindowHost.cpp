/*
 * Binds a node tree to a window by replacing the window's procedure. Messages pass through Handle
 * to HandleNow, which turns mouse and key messages into events for the root, paints, follows size
 * and scale, and passes the rest on to the previous procedure. Damage goes the other way: the
 * root's listener invalidates the window, and the next WM_PAINT draws it. The window works in
 * pixels and the tree in layout units, so the root's scale is applied at each crossing.
 * WM_NCDESTROY undoes the binding, and a count of messages in progress puts off deletion until the
 * last one has returned.
 */
#include "platform/lumo/ui/window/UI_WindowHost.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/lumo/ui/window/UI_PopupWindow.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace lumoui::ui {

namespace {

constexpr char16_t kHostProperty[] = u"UI_WindowHost";

unsigned HeldModifiers()
{
    // GetKeyState is negative while a key is down, and tells its state as of the message being
    // handled, not as of this instant.
    unsigned modifiers = kNoModifier;
    if (GetKeyState(VK_SHIFT) < 0)
        modifiers |= kShift;
    if (GetKeyState(VK_CONTROL) < 0)
        modifiers |= kControl;
    if (GetKeyState(VK_MENU) < 0)
        modifiers |= kAlt;
    return modifiers;
}

struct ButtonMessage {
    UINT message;
    MouseEvent::Type type;
    MouseButton button;
    int clickCount;
};

// Where the window class asks for double clicks, the second press arrives as a DBLCLK message
// instead of a DOWN. Such a click thus reads as press 1, release 1, press 2, release 1.
constexpr ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, MouseEvent::Type::kPress, MouseButton::kLeft, 1},
    {WM_LBUTTONDBLCLK, MouseEvent::Type::kPress, MouseButton::kLeft, 2},
    {WM_LBUTTONUP, MouseEvent::Type::kRelease, MouseButton::kLeft, 1},
    {WM_RBUTTONDOWN, MouseEvent::Type::kPress, MouseButton::kRight, 1},
    {WM_RBUTTONDBLCLK, MouseEvent::Type::kPress, MouseButton::kRight, 2},
    {WM_RBUTTONUP, MouseEvent::Type::kRelease, MouseButton::kRight, 1},
    {WM_MBUTTONDOWN, MouseEvent::Type::kPress, MouseButton::kMiddle, 1},
    {WM_MBUTTONDBLCLK, MouseEvent::Type::kPress, MouseButton::kMiddle, 2},
    {WM_MBUTTONUP, MouseEvent::Type::kRelease, MouseButton::kMiddle, 1},
};

/// The hosts bound to a window, so that a tree can find its window.
std::vector<UI_WindowHost*>& BoundHosts()
{
    static std::vector<UI_WindowHost*> hosts;
    return hosts;
}

} // namespace

UI_WindowHost::UI_WindowHost(HWND window, IntrusivePtr<UI_RootNode> root)
    : window_(window)
    , root_(std::move(root))
{
    if (!IsWindow(window_) || !root_) {
        ASSERT_FAIL("A window host needs a window and a tree");
        // A null window marks the host as unbound, so Unbind leaves the window alone later.
        window_ = nullptr;
        return;
    }
    // A window of the framework makes the framework's shared services exist, event filters among them.
    (void)UI_NodeManager::Get(true);
    // Set before the procedure is replaced, since Procedure finds its host through this property.
    SetPropW(window_, kHostProperty, this);
    BoundHosts().push_back(this);
    previous_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&UI_WindowHost::Procedure)));
    root_->SetDamageListener([this](const RectF& damage) { InvalidateInPixels(damage); });
    // The scale comes first, as the client size is divided by it. FollowClientSize is still called
    // after it, because FollowScale returns early when the scale has not changed.
    FollowScale();
    FollowClientSize();
    InvalidateRect(window_, nullptr, FALSE);
}

UI_WindowHost::~UI_WindowHost()
{
    Unbind();
}

// May run twice, at WM_NCDESTROY and again in the destructor; the null window stops the second
// run. The listener is cleared because it captures this host, and the tree can outlive it.
void UI_WindowHost::Unbind()
{
    if (root_)
        root_->SetDamageListener({});
    if (!window_)
        return;
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    RemovePropW(window_, kHostProperty);
    std::erase(BoundHosts(), this);
    window_ = nullptr;
}

UI_WindowHost* UI_WindowHost::FromWindow(HWND window)
{
    return static_cast<UI_WindowHost*>(GetPropW(window, kHostProperty));
}

UI_WindowHost* UI_WindowHost::FromRoot(const UI_RootNode& root)
{
    const auto& hosts = BoundHosts();
    const auto found =
        std::ranges::find_if(hosts, [&root](const UI_WindowHost* host) { return host->root_.get() == &root; });
    return found == hosts.end() ? nullptr : *found;
}

std::vector<UI_WindowHost*> UI_WindowHost::All()
{
    // A copy of the list, so a caller can go through it while hosts come and go; the pointers do
    // not keep the hosts alive.
    return BoundHosts();
}

LRESULT UI_WindowHost::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* host = FromWindow(window);
    if (!host)
        return DefWindowProcW(window, message, wParam, lParam);
    return host->Handle(message, wParam, lParam);
}

LRESULT UI_WindowHost::PassOn(UINT message, WPARAM wParam, LPARAM lParam)
{
    return previous_ ? CallWindowProcW(previous_, window_, message, wParam, lParam)
                     : DefWindowProcW(window_, message, wParam, lParam);
}

// Deletes the host now if it is idle, or else leaves that to the outermost Handle. The caller must
// not use the host afterwards.
void UI_WindowHost::Release()
{
    if (handling_ == 0) {
        delete this;
        return;
    }
    released_ = true;
}

LRESULT UI_WindowHost::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Counts nested messages. If a click destroys the window, WM_NCDESTROY comes in at depth 2 and
    // Release only sets the flag; the count falls to 1, the click's own handling finishes, and at
    // 0 the host is deleted. The result is held in a local because no member may be read after
    // that.
    ++handling_;
    const LRESULT result = HandleNow(message, wParam, lParam);
    if (--handling_ == 0 && released_)
        delete this;
    return result;
}

LRESULT UI_WindowHost::HandleNow(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The tree may drop its last other holder while it handles the message.
    const IntrusivePtr<UI_RootNode> keep = root_;
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_SIZE:
        FollowClientSize();
        break;
    case WM_CAPTURECHANGED:
        // Taken by another window, the buttons come up there.
        if (!releasingCapture_ && reinterpret_cast<HWND>(lParam) != window_)
            root_->CancelMouse();
        break;
    case WM_MOVE:
        // A pop-up stays beside what opened it, or goes.
        UI_PopupWindow::DismissOwnedBy(window_);
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            UI_PopupWindow::DismissOwnedBy(window_);
        break;
    case WM_DISPLAYCHANGE:
        FollowScale();
        break;
    case WM_ACTIVATEAPP:
        if (auto* manager = UI_NodeManager::Get(false))
            manager->NotifyApplicationActivationChanged(wParam != 0);
        break;
    case WM_NCDESTROY: {
        // Copied before Unbind, which clears the window. PassOn would have no window to name, so
        // the last message goes to the previous procedure from here.
        const HWND window = window_;
        const WNDPROC previous = previous_;
        Unbind();
        return previous ? CallWindowProcW(previous, window, message, wParam, lParam)
                        : DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        if (OnMouse(message, wParam, lParam) || OnKey(message, wParam, lParam))
            return 0;
        break;
    }
    return PassOn(message, wParam, lParam);
}

void UI_WindowHost::Paint()
{
    PAINTSTRUCT paint;
    HDC context = BeginPaint(window_, &paint);
    if (cairo_t* cairo = context ? windows::CairoOf(context) : nullptr) {
        const float scale = root_->GetScale();
        const auto& pixels = paint.rcPaint;
        // Pixels to units: at a scale of 1.5, an edge at pixel 150 lies at unit 100.
        const RectF area =
            RectF::FromEdges(float(pixels.left), float(pixels.top), float(pixels.right), float(pixels.bottom))
                .Scaled(1 / scale);
        Scrivet drawing(cairo, scale);
        root_->Paint(drawing, area);
    }
    // The window keeps its own account of what needs paint.
    (void)root_->TakeDamage();
    EndPaint(window_, &paint);
}

void UI_WindowHost::FollowClientSize()
{
    RECT client;
    GetClientRect(window_, &client);
    const float scale = root_->GetScale();
    root_->SetBounds({0, 0, float(client.right - client.left) / scale, float(client.bottom - client.top) / scale});
}

// Takes the scale from the window's DPI, where 96 means 1 and 144 means 1.5. The bounds must
// follow, since the same pixels hold fewer units: 1200 pixels are 1200 units at 1 but 800 at 1.5.
void UI_WindowHost::FollowScale()
{
    const UINT dpi = GetDpiForWindow(window_);
    const float scale = dpi > 0 ? float(dpi) / float(USER_DEFAULT_SCREEN_DPI) : 1.F;
    if (scale == root_->GetScale())
        return;
    root_->SetScale(scale);
    FollowClientSize();
}

void UI_WindowHost::InvalidateInPixels(const RectF& damage)
{
    if (!window_)
        return;
    // Rounded outwards, so that a pixel the damage covers only in part is painted too.
    const RectF pixels = damage.Scaled(root_->GetScale()).RoundedOut();
    const RECT rect{LONG(pixels.x), LONG(pixels.y), LONG(pixels.Right()), LONG(pixels.Bottom())};
    InvalidateRect(window_, &rect, FALSE);
}

PointF UI_WindowHost::ToLayout(int x, int y) const
{
    return PointF{float(x), float(y)} / root_->GetScale();
}

bool UI_WindowHost::OnMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_MOUSELEAVE) {
        trackingLeave_ = false;
        root_->MouseLeftWindow();
        return true;
    }
    if (message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL) {
        // Wheel messages give the screen position, unlike the other mouse messages, so it is
        // converted to the client area first.
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; // on the screen
        ScreenToClient(window_, &at);
        // A full notch is 120, so a fine wheel that reports 60 gives 0.5. The sign carries the
        // direction.
        const float notches = float(GET_WHEEL_DELTA_WPARAM(wParam)) / WHEEL_DELTA;
        MouseEvent event{.type = MouseEvent::Type::kWheel, .position = ToLayout(at.x, at.y)};
        event.modifiers = HeldModifiers();
        (message == WM_MOUSEWHEEL ? event.wheelY : event.wheelX) = notches;
        root_->DispatchMouseEvent(event);
        return true;
    }

    MouseEvent event{.position = ToLayout(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam))};
    event.modifiers = HeldModifiers();
    if (message == WM_MOUSEMOVE) {
        // Windows sends WM_MOUSELEAVE once per request, so tracking is asked for again at the
        // first move after each leave. If the request fails, the flag stays false and the next
        // move tries again.
        if (!trackingLeave_) {
            TRACKMOUSEEVENT track{.dwFlags = TME_LEAVE, .hwndTrack = window_};
            trackingLeave_ = TrackMouseEvent(&track) != FALSE;
        }
        root_->DispatchMouseEvent(event);
        return true;
    }
    for (const auto& button : kButtonMessages) {
        if (button.message != message)
            continue;
        event.type = button.type;
        event.button = button.button;
        event.clickCount = button.clickCount;
        // The window keeps the mouse while a button is down, as the press's node does.
        if (button.type == MouseEvent::Type::kPress && GetCapture() != window_)
            SetCapture(window_);
        root_->DispatchMouseEvent(event);
        // For a release, wParam tells which buttons are still down. With left and right held,
        // letting go of left keeps the capture, and letting go of right then ends it.
        if (button.type == MouseEvent::Type::kRelease && (wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0
            && GetCapture() == window_) {
            // ReleaseCapture sends WM_CAPTURECHANGED before it returns; the flag keeps HandleNow
            // from taking that for a loss of the mouse and cancelling it.
            releasingCapture_ = true;
            ReleaseCapture();
            releasingCapture_ = false;
        }
        return true;
    }
    return false;
}

bool UI_WindowHost::OnKey(UINT message, WPARAM wParam, LPARAM lParam)
{
    KeyboardEvent event{.key = int(wParam), .modifiers = HeldModifiers()};
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        event.type = KeyboardEvent::Type::kKeyDown;
        // Bit 30 tells that the key was already down before this message, which marks auto-repeat.
        event.repeat = (lParam & (LPARAM{1} << 30)) != 0;
        break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        event.type = KeyboardEvent::Type::kKeyUp;
        break;
    case WM_CHAR:
        // Control characters arrive as keys already.
        if (wParam < 0x20 || wParam == 0x7F)
            return false;
        event.type = KeyboardEvent::Type::kText;
        // For WM_CHAR, wParam is a character and not a virtual key, so the value set above is
        // cleared.
        event.key = 0;
        event.text = std::u16string(1, char16_t(wParam));
        break;
    default:
        return false;
    }
    // What the nodes leave goes on to the window's own procedure, as Alt+F4 must.
    return root_->DispatchKeyboardEvent(event);
}

} // namespace lumoui::ui
