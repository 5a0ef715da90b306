/*
 * Wraps a system window supplied through SetSysWindow and mirrors its title, bounds and show state
 * in fields. While a handle is set, the bounds getters read the live window and refresh the
 * fields; without one they answer with the last known values. Closing and forgetting both copy the
 * window's state first, so it outlasts the handle, and both announce the change before and after.
 * Moves and resizes go to the window system, with hooks that let a subclass alter a frame or
 * position first. The stream method passes the lasting fields in a fixed order.
 */
#include "plugin/shell/frame/WWindow.h"

#include "hostlib/appearance/IInterfaceFonts.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/window/IMonitorInfo.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/system/System.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Regions.h"
#include "plugin/shell/frame/MultipleMonitorUtils.h"
#include "plugin/shell/frame/WindowType.h"
#include "plugin/shell/frame/api/FrameIds.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int32_t kTitleCapacity = 2047;
/// Above these, a title bar or border is more likely a mix-up of frame and content than a real one.
constexpr int32_t kLargestEdge = 50;

// Without the font interface in the session the fonts are default ones. The constructor asks once,
// so later font changes do not reach an existing window.
InterfaceFontInfo SessionFont(InterfaceFontID id)
{
    if (const auto fonts = FromSession<IInterfaceFonts>())
        return fonts->GetFont(id);
    return {};
}

// The client rectangle starts at 0, 0 in its own coordinates. Both corners are moved to the screen
// so that the result can be compared with the frame bounds, as the edge and content calculations
// do.
RECT ClientOnScreen(HWND window)
{
    RECT client{};
    GetClientRect(window, &client);
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    ClientToScreen(window, &corners[0]);
    ClientToScreen(window, &corners[1]);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

/// Each type of window had a class of its own.
std::u16string RetiredClassName(std::uint32_t type)
{
    if (window_type::KindOf(type) == IWindow::kApplicationFrame)
        return u"AppFrame";
    // The type is written in hexadecimal, so 0x2C gives "Window:2C". The longest name, with eight
    // digits and the terminator, takes 16 of the 24 characters.
    char text[24];
    std::snprintf(text, sizeof text, "Window:%X", type);
    return {text, text + std::strlen(text)};
}

/// The procedure of the retired frame class: the session keeps whether the frame is minimised.
LRESULT RetiredFrameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_SIZE)
        return DefWindowProcW(window, message, wParam, lParam);
    if (const auto application = FromApplication<IHostApplication>())
        BroadcastChange(application.get(), kFramePlacedChange, IHostApplication::kIID);
    // Any size message other than a minimising one clears the flag again, so restoring and
    // maximising both end the minimised state.
    if (const auto idle = FromSession<IIdleTaskManager>())
        idle->SetFlag(IIdleTaskManager::kMinimized, wParam == SIZE_MINIMIZED);
    return 1;
}

bool IsKnownKind(std::uint32_t kind)
{
    switch (kind) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 7:
    case 11:
    case 13:
    case 14:
        return true;
    default:
        return false;
    }
}

bool IsSupportedFrame(std::uint32_t frame)
{
    switch (frame) {
    case 0x10:
    case 0x20:
    case 0x30:
    case 0x40:
    case 0x50:
    case 0x80:
    case 0x90:
    case 0xF0:
        return true;
    default:
        return false;
    }
}

} // namespace

WWindow::WWindow(IZqUnknown* boss)
    : CZqUnknown(boss)
    , primaryFont_(SessionFont(InterfaceFontID::kDialog))
    , secondaryFont_(SessionFont(InterfaceFontID::kDialogBold))
{
}

void WWindow::SetWindowType(std::uint32_t type)
{
    // The title is dropped along with the old type.
    PreDirty();
    title_ = ZqString();
    type_ = window_type::Normalize(type);
}

void WWindow::ChangeWindowType(std::uint32_t type)
{
    // The exclusive or leaves the bits that differ, and the mask removes the one attribute that
    // may. If any other bit remains, the type stays as it was.
    if ((type ^ type_) & ~kSideTitlebarControl) {
        ASSERT_FAIL("Currently can only change kSideTitlebarControl attribute for an existing window");
        return;
    }
    PreDirty();
    type_ = type;
}

bool WWindow::RegisterRetiredClass() const
{
    const std::u16string name = RetiredClassName(type_);
    WNDCLASSW existing;
    if (GetClassInfoW(nullptr, name.c_str(), &existing))
        return true;
    WNDCLASSW windowClass;
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = window_type::KindOf(type_) == kApplicationFrame ? RetiredFrameProcedure : DefWindowProcW;
    windowClass.lpszClassName = name.c_str();
    if (RegisterClassW(&windowClass))
        return true;
    ASSERT_FAIL("unable to register window class");
    return false;
}

void WWindow::OpenWindow()
{
    ASSERT_FAIL("WWindow::OpenWindow: Should never be called as of NB");
    ASSERT_MSG(!window_, "WWindow::OpenWindow - fWindowPtr is not NULL");
    if (!RegisterRetiredClass())
        return;
    // The checks of kind and frame only report; they do not stop the opening.
    if (!IsKnownKind(window_type::KindOf(type_)))
        ASSERT_FAIL("0");
    if (!IsSupportedFrame(window_type::FrameOf(type_)))
        ASSERT_FAIL("Unsupported window frame");
    if (window_type::KindOf(type_) == kDocumentWindow)
        ASSERT_FAIL("WWindow::OpenWindow called to create a document window - we don't use MDI any more.");
    // Nothing above makes a window, so without a handle the opening ends here, before the calls
    // that need one.
    if (!window_) {
        ASSERT_FAIL("WWindow::OpenWindow - _CreateWindow failed!");
        return;
    }
    // With no class cursor the window system does not put its own back as the mouse moves. This
    // holds for all windows of the class.
    SetClassLongPtrW(window_, GCLP_HCURSOR, 0);
    SyncFromSysWindow(window_);
}

void WWindow::Announce(ClassID change)
{
    BroadcastChange(this, change, IWindow::kIID, static_cast<IWindow*>(this));
}

void WWindow::CloseWindow()
{
    // Listeners hear this while the handle is still there. Both announcements go out even when
    // there was no window.
    Announce(kClosingChange);
    if (window_) {
        const HWND window = window_;
        // The title and bounds must be read before the window is destroyed, as they cannot be had
        // from it afterwards.
        SyncFromSysWindow(window);
        ClearViewFlag();
        // This must follow the sync, which would set the state to shown for a window still
        // visible.
        SetShowState(SW_HIDE);
        DestroySysWindow(window);
        window_ = nullptr;
    }
    Announce(kClosedChange);
}

// Unlike CloseWindow, this leaves the system window alive for its owner and keeps the view flag as
// it is.
void WWindow::ForgetSysWindow()
{
    Announce(kClosingChange);
    if (window_) {
        SyncFromSysWindow(window_);
        SetShowState(SW_HIDE);
        window_ = nullptr;
    }
    Announce(kClosedChange);
}

void WWindow::SetTitle(const ZqString& title)
{
    PreDirty();
    // A caller may pass the result of GetTitle to send the title to the window again; copying it
    // onto itself is then skipped.
    if (&title != &title_)
        title_ = title;
    // The window shows the translation, while the field keeps the string as given.
    if (window_)
        SendMessageW(window_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title_.Translated().GetWideString().c_str()));
}

void WWindow::SyncFromSysWindow(HWND window)
{
    if (!window)
        return;
    PreDirty();
    // Only shown or hidden is recorded here; a minimised or maximised window counts as shown.
    showState_ = IsWindowVisible(window) ? SW_SHOW : SW_HIDE;
    std::u16string text(kTitleCapacity + 1, u'\0');
    const auto length = SendMessageW(window, WM_GETTEXT, kTitleCapacity, reinterpret_cast<LPARAM>(text.data()));
    // The message returns the length without the terminator. Clamping guards the resize against a
    // negative or excessive answer, and the text is then kept as a literal.
    text.resize(static_cast<size_t>(std::clamp<LRESULT>(length, 0, kTitleCapacity)));
    title_ = ZqString::Literal(text);
    GetWindowRect(window, &frameBounds_);
    contentBounds_ = ClientOnScreen(window);
}

// Without a window the bounds are only remembered.
void WWindow::SetFrameBounds(const RECT& bounds)
{
    if (!window_) {
        PreDirty();
        frameBounds_ = bounds;
        return;
    }
    if (bounds == GetFrameBounds())
        return;
    // The hook changes the copy in place, and its answer is not needed. The move keeps the
    // stacking order and does not activate the window.
    RECT adjusted = bounds;
    AdjustFrameRect(window_, adjusted);
    SetWindowPos(window_, nullptr, adjusted.left, adjusted.top, adjusted.right - adjusted.left,
                 adjusted.bottom - adjusted.top, SWP_NOZORDER | SWP_NOACTIVATE);
    // The window may settle at bounds other than those asked for, so both fields are read back
    // from it.
    GetFrameBounds();
    GetContentBounds();
}

RECT WWindow::GetFrameBounds()
{
    if (window_)
        GetWindowRect(window_, &frameBounds_);
    return frameBounds_;
}

RECT WWindow::GetContentBounds()
{
    if (window_)
        contentBounds_ = ClientOnScreen(window_);
    return contentBounds_;
}

void WWindow::SetContentBounds(const RECT& bounds)
{
    if (bounds == contentBounds_)
        return;
    PreDirty();
    if (!window_) {
        contentBounds_ = bounds;
        return;
    }
    // Each frame edge moves as far as the matching content edge, which keeps the border thickness.
    // With a frame of 100, 100, 500, 400 around content of 108, 131, 492, 392, asking for content
    // of 208, 231, 692, 592 gives a frame of 200, 200, 700, 600.
    const RECT content = GetContentBounds();
    RECT frame = GetFrameBounds();
    frame.left += bounds.left - content.left;
    frame.top += bounds.top - content.top;
    frame.right += bounds.right - content.right;
    frame.bottom += bounds.bottom - content.bottom;
    SetFrameBounds(frame);
}

int32_t WWindow::EdgeMetric(int32_t outer, int32_t inner, bool contentEmpty, int32_t whenEmpty, const char* tooBig)
{
    if (contentEmpty)
        return whenEmpty;
    // An outer edge at 100 and an inner one at 131 give 31. Odd values are reported but still
    // returned, so a caller can receive a negative thickness or one of 50 and more.
    const int32_t thickness = inner - outer;
    if (thickness < 0)
        ASSERT_FAIL("content or frame is messed up.");
    else if (thickness >= kLargestEdge)
        ASSERT_FAIL(tooBig);
    return thickness;
}

// A hidden window counts as not open and gives 0. Content without height gives 20 instead of a
// measurement.
int32_t WWindow::GetTitlebarHeight()
{
    if (!IsOpen()) {
        ASSERT_FAIL("WWindow::GetTitlebarHeight - couldn't  figure window title size");
        return 0;
    }
    const RECT content = GetContentBounds();
    const RECT frame = GetFrameBounds();
    return EdgeMetric(frame.top, content.top, content.top == content.bottom, 20,
                      "I don't believe the window border height is really this big");
}

// Only the left side is measured; content without width gives 3.
int32_t WWindow::GetBorderWidth()
{
    if (!IsOpen()) {
        ASSERT_FAIL("WWindow::GetBorderWidth - couldn't  figure window border size");
        return 0;
    }
    const RECT content = GetContentBounds();
    const RECT frame = GetFrameBounds();
    return EdgeMetric(frame.left, content.left, content.left == content.right, 3,
                      "I don't believe the window border width is really this big");
}

// These are client coordinates, so the left and top are 0; without a window all four are.
RECT WWindow::GetLocalContentRect() const
{
    RECT client{};
    if (window_)
        GetClientRect(window_, &client);
    return client;
}

void WWindow::SetSize(int32_t width, int32_t height)
{
    if (!window_)
        return;
    // The limits apply to the content, before the frame is added. The maximum is applied last and
    // wins if the limits cross: a minimum of 300 with a maximum of 200 gives 200.
    width = std::min(std::max(width, sizeLimits_.left), sizeLimits_.right);
    height = std::min(std::max(height, sizeLimits_.top), sizeLimits_.bottom);
    RECT adjusted{0, 0, width, height};
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
    // Windows of ours carry no menu bar, so the frame has no menu to count.
    AdjustWindowRectEx(&adjusted, style, FALSE, exStyle);
    RECT current{};
    GetWindowRect(window_, &current);
    if (adjusted == current)
        return;
    PreDirty();
    MoveWindow(window_, current.left, current.top, adjusted.right - adjusted.left, adjusted.bottom - adjusted.top,
               TRUE);
}

void WWindow::SetPosition(int32_t x, int32_t y, bool keepSize)
{
    if (!window_) {
        ASSERT_FAIL("WWindow::SetPosition - GetSysWindow() != nil");
        return;
    }
    POINT point{x, y};
    // A subclass may shift the point here, before either way of moving uses it.
    AdjustPosition(window_, point);
    if (keepSize) {
        SetWindowPos(window_, nullptr, point.x, point.y, 0, 0, SWP_NOSIZE);
        return;
    }
    RECT current{};
    GetWindowRect(window_, &current);
    MoveWindow(window_, point.x, point.y, current.right - current.left, current.bottom - current.top, TRUE);
}

void WWindow::CenterOnMouseMonitor()
{
    const auto monitors = FromApplication<IMonitorInfo>();
    if (!monitors)
        return;
    POINT mouse{};
    GetCursorPos(&mouse);
    const RECT area = monitors->GetWorkAreaAtPoint(mouse);
    const RECT frame = GetFrameBounds();
    const int32_t width = frame.right - frame.left;
    const int32_t height = frame.bottom - frame.top;
    // In a work area of 0, 0, 1920, 1040 a frame of 800 by 600 goes to 560, 220. A frame larger
    // than the area sticks out equally on both sides. SetPosition reports and does nothing if
    // there is no window.
    SetPosition(area.left + (area.right - area.left) / 2 - width / 2,
                area.top + (area.bottom - area.top) / 2 - height / 2, false);
}

void WWindow::SetActiveFlag(int32_t active)
{
    active_ = active;
    // The title bar is drawn active whatever the flag says; the flag is what the host keeps.
    if (window_)
        SendMessageW(window_, WM_NCACTIVATE, 1, 0);
}

void WWindow::Show(int32_t command, bool apply)
{
    // The comparison is with the recorded state, not the window's own, so a change made past this
    // object can leave a request without effect.
    if (command == showState_)
        return;
    showState_ = command;
    // Without `apply` the state is only recorded and the window is left alone.
    if (!apply)
        return;
    if (command == SW_HIDE) {
        if (window_)
            ShowWindow(window_, SW_HIDE);
        return;
    }
    if (!window_)
        OpenWindow();
    // OpenWindow may return without a window, so the handle is tested again.
    if (!window_)
        return;
    ShowWindow(window_, command);
    WINDOWPLACEMENT placement;
    GetWindowPlacement(window_, &placement);
    // The plain shown state replaces the command, so a later request for SW_SHOWNORMAL differs
    // from the record and is carried out again.
    if (placement.showCmd == SW_SHOWMINIMIZED || placement.showCmd == SW_SHOWMAXIMIZED || command == SW_SHOWNORMAL)
        SetShowState(SW_SHOW);
}

void WWindow::Activate()
{
    if (window_)
        SetActiveWindow(window_);
}

// The getter and the setter share this mapping. An unknown `which` gives null, which reads as 0
// and makes a write do nothing.
int32_t* WWindow::SizeLimitField(int32_t which)
{
    switch (which) {
    case kMinimumWidth:
        return &sizeLimits_.left;
    case kMaximumWidth:
        return &sizeLimits_.right;
    case kMinimumHeight:
        return &sizeLimits_.top;
    case kMaximumHeight:
        return &sizeLimits_.bottom;
    default:
        return nullptr;
    }
}

int32_t WWindow::GetSizeLimit(int32_t which) const
{
    // The cast only lets the lookup be shared; the field is read and not changed.
    const int32_t* field = const_cast<WWindow*>(this)->SizeLimitField(which);
    return field ? *field : 0;
}

void WWindow::SetSizeLimit(int32_t which, int32_t value)
{
    PreDirty();
    if (int32_t* field = SizeLimitField(which))
        *field = value;
}

void WWindow::SystemPaint()
{
    if (!window_) {
        ASSERT_FAIL("WWindow::SystemPaint() - missing system window");
        return;
    }
    const HRGN region = CreateEmptyRegion();
    // The update region has to be fetched before BeginPaint, which validates the window and leaves
    // it empty.
    GetUpdateRgn(window_, region, FALSE);
    PAINTSTRUCT paint;
    BeginPaint(window_, &paint);
    RECT box{};
    GetRgnBox(region, &box);
    if (!(box == paint.rcPaint))
        SetRectRgn(region, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right, paint.rcPaint.bottom);
    // The pair of paint calls draws nothing itself, but it clears the pending update; otherwise
    // the window system would keep sending paint messages.
    EndPaint(window_, &paint);
    // The region was made for this call and belongs to it, so it must be deleted here or the
    // handle leaks.
    if (!DeleteObject(region)) {
        char text[64];
        std::snprintf(text, sizeof text, "The GDI object was not deleted. Error code: %d",
                      static_cast<int>(GetLastError()));
        ASSERT_FAIL(text);
    }
}

// The caller owns the region and must delete it, as SystemPaint does.
HRGN WWindow::CreateEmptyRegion() const
{
    return CreateRectRgn(0, 0, 0, 0);
}

bool WWindow::IsWindowOnScreen() const
{
    return window_ && multiple_monitors::IsWindowOnScreen(window_);
}

void WWindow::MakeSureWindowIsVisible()
{
    if (window_)
        multiple_monitors::MakeSureWindowIsVisible(window_);
}

void WWindow::ReadWrite(IZqStream& stream)
{
    // The order of the fields is the layout of the stored data, so moving or adding one changes
    // how saved windows are read. The handle, show state, view flag and fonts are not passed.
    stream.Xfer(type_, title_, frameBounds_.left, frameBounds_.top, frameBounds_.right, frameBounds_.bottom,
                contentBounds_.left, contentBounds_.top, contentBounds_.right, contentBounds_.bottom, sizeLimits_.left,
                sizeLimits_.top, sizeLimits_.right, sizeLimits_.bottom, active_);
}
