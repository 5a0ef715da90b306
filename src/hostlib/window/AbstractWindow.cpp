/*
 * Keeps a window's bounds, title, type and state in step with a system window that is handed over
 * through SetSysWindow. While there is one, GetFrameBounds and GetContentBounds first copy from
 * it, and setting the bounds stores the new values and then moves it; without one the stored
 * values stand alone. Setters of streamed fields call PreDirty before the change. SetSize,
 * SetPosition and SetContentBounds all end in SetFrameBounds, and closing is announced both before
 * and after the handle is dropped.
 */
#include "hostlib/window/AbstractWindow.h"

#include "hostlib/observers/ISubject.h"
#include "hostlib/streams/IZqStream.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Rects.h"
#include "platform/windows/window/Regions.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <utility>

namespace {

int32_t Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int32_t Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

/// A limit of 0 is none.
int32_t WithinLimits(int32_t length, int32_t minimum, int32_t maximum)
{
    // The minimum is applied last and wins a conflict: length 500 with minimum 300 and maximum 200
    // becomes 200, then 300.
    if (maximum > 0)
        length = std::min(length, maximum);
    return minimum > 0 ? std::max(length, minimum) : length;
}

RECT Moved(const RECT& rect, LONG x, LONG y)
{
    return {x, y, x + Width(rect), y + Height(rect)};
}

} // namespace

AbstractWindow::AbstractWindow(IZqUnknown* boss)
    : CZqUnknown(boss)
    , showState_(SW_HIDE)
{
}

void AbstractWindow::SetWindowType(std::uint32_t type)
{
    PreDirty();
    type_ = type;
}

void AbstractWindow::ChangeWindowType(std::uint32_t type)
{
    // The XOR leaves the bits that differ, so a type that changes anything outside
    // kSideTitlebarControl is refused and the old type stays.
    if ((type ^ type_) & ~kSideTitlebarControl) {
        ASSERT_FAIL("AbstractWindow::ChangeWindowType: only the side title bar may change on an open window");
        return;
    }
    PreDirty();
    type_ = type;
}

// Makes no system window, but takes on the bounds of one handed over earlier. The show state is
// left alone, so IsOpen also needs a show command other than SW_HIDE.
void AbstractWindow::OpenWindow()
{
    EnsureWindowTheme();
    open_ = true;
    if (window_)
        SyncFromSysWindow(window_);
}

void AbstractWindow::CloseWindow()
{
    Announce(kClosingChange);
    // The handle is cleared before the destruction, since DestroyWindow sends messages
    // synchronously and code that they reach then finds no window here.
    if (const HWND window = std::exchange(window_, nullptr))
        DestroySysWindow(window);
    open_ = false;
    showState_ = SW_HIDE;
    Announce(kClosedChange);
}

// Takes the steps of CloseWindow but does not destroy the system window.
void AbstractWindow::ForgetSysWindow()
{
    Announce(kClosingChange);
    window_ = nullptr;
    open_ = false;
    showState_ = SW_HIDE;
    Announce(kClosedChange);
}

void AbstractWindow::SetTitle(const ZqString& title)
{
    PreDirty();
    title_ = title;
    if (window_)
        SetWindowTextW(window_, title.GetWideString().c_str());
}

void AbstractWindow::SetFrameBounds(const RECT& bounds)
{
    // The content keeps its place within the frame.
    const RECT content = GetContentBounds();
    const RECT frame = GetFrameBounds();
    PreDirty();
    frame_ = bounds;
    // Each edge keeps its margin: with frame {0,0,100,100} and content {5,20,95,95}, bounds
    // {10,10,210,110} give content {15,30,205,105}.
    content_ = {bounds.left + (content.left - frame.left), bounds.top + (content.top - frame.top),
                bounds.right - (frame.right - content.right), bounds.bottom - (frame.bottom - content.bottom)};
    if (window_)
        MoveWindow(window_, bounds.left, bounds.top, Width(bounds), Height(bounds), TRUE);
}

RECT AbstractWindow::GetFrameBounds()
{
    if (window_)
        SyncFromSysWindow(window_);
    return frame_;
}

RECT AbstractWindow::GetContentBounds()
{
    if (window_)
        SyncFromSysWindow(window_);
    return content_;
}

void AbstractWindow::SetContentBounds(const RECT& bounds)
{
    const RECT frame = GetFrameBounds();
    const RECT content = GetContentBounds();
    // Adds the present margins around the wanted content; SetFrameBounds takes them off again and
    // so arrives at these same bounds.
    SetFrameBounds({bounds.left - (content.left - frame.left), bounds.top - (content.top - frame.top),
                    bounds.right + (frame.right - content.right), bounds.bottom + (frame.bottom - content.bottom)});
}

int32_t AbstractWindow::GetTitlebarHeight()
{
    return GetContentBounds().top - GetFrameBounds().top;
}

int32_t AbstractWindow::GetBorderWidth()
{
    return GetContentBounds().left - GetFrameBounds().left;
}

RECT AbstractWindow::GetLocalContentRect() const
{
    // Uses the content bounds as last stored, without asking the system window.
    return {0, 0, Width(content_), Height(content_)};
}

void AbstractWindow::SetSize(int32_t width, int32_t height)
{
    // The limits apply to the content, not the frame; SetFrameBounds does not check them.
    width = WithinLimits(width, GetSizeLimit(kMinimumWidth), GetSizeLimit(kMaximumWidth));
    height = WithinLimits(height, GetSizeLimit(kMinimumHeight), GetSizeLimit(kMaximumHeight));
    const RECT content = GetContentBounds();
    SetContentBounds({content.left, content.top, content.left + width, content.top + height});
}

void AbstractWindow::SetPosition(int32_t x, int32_t y, bool)
{
    SetFrameBounds(Moved(GetFrameBounds(), x, y));
}

void AbstractWindow::CenterOnMouseMonitor()
{
    POINT mouse{};
    GetCursorPos(&mouse);
    MONITORINFO monitor{};
    if (!GetMonitorInfoW(MonitorFromPoint(mouse, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT frame = GetFrameBounds();
    const RECT& work = monitor.rcWork;
    SetPosition(work.left + (Width(work) - Width(frame)) / 2, work.top + (Height(work) - Height(frame)) / 2, true);
}

void AbstractWindow::SyncFromSysWindow(HWND window)
{
    if (!window || !IsWindow(window))
        return;
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // GetClientRect starts at 0,0, so the rectangle is moved to the client area's origin on the
    // screen: 800 by 600 at (108,131) becomes {108,131,908,731}.
    const RECT content = Moved(client, origin.x, origin.y);
    // Read whenever the bounds are asked for: only a window that moved changes what is kept.
    if (EqualRect(&frame, &frame_) && EqualRect(&content, &content_))
        return;
    PreDirty();
    frame_ = frame;
    content_ = content;
}

void AbstractWindow::DestroySysWindow(HWND window)
{
    DestroyWindow(window);
}

bool AbstractWindow::IsOpen() const
{
    return open_ && showState_ != SW_HIDE;
}

void AbstractWindow::Show(int32_t command, bool apply)
{
    showState_ = command;
    if (apply && window_)
        ShowWindow(window_, command);
}

void AbstractWindow::SetActiveFlag(int32_t active)
{
    PreDirty();
    active_ = active;
}

void AbstractWindow::Activate()
{
    PreDirty();
    active_ = 1;
    if (window_)
        SetActiveWindow(window_);
}

int32_t AbstractWindow::GetSizeLimit(int32_t which) const
{
    return which >= 0 && which < static_cast<int32_t>(sizeLimits_.size()) ? sizeLimits_[which] : 0;
}

void AbstractWindow::SetSizeLimit(int32_t which, int32_t value)
{
    if (which < 0 || which >= static_cast<int32_t>(sizeLimits_.size()))
        return;
    PreDirty();
    sizeLimits_[which] = value;
}

void AbstractWindow::SystemPaint()
{
    if (!window_)
        return;
    PAINTSTRUCT paint{};
    // Nothing is drawn: the pair validates the update region, without which Windows would go on
    // sending WM_PAINT.
    BeginPaint(window_, &paint);
    EndPaint(window_, &paint);
}

// The caller owns the region and must release it with DeleteObject, unless it passes it to a call
// that takes ownership, such as SetWindowRgn.
HRGN AbstractWindow::CreateEmptyRegion() const
{
    return CreateRectRgn(0, 0, 0, 0);
}

bool AbstractWindow::IsWindowOnScreen() const
{
    const RECT box = GetFrameBBox();
    // A box that touches no monitor gives null here and so counts as off screen.
    return IsRectEmpty(&box) || MonitorFromRect(&box, MONITOR_DEFAULTTONULL) != nullptr;
}

void AbstractWindow::MakeSureWindowIsVisible()
{
    if (IsWindowOnScreen())
        return;
    const RECT box = GetFrameBBox();
    MONITORINFO monitor{};
    if (!GetMonitorInfoW(MonitorFromRect(&box, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    SetPosition(monitor.rcWork.left, monitor.rcWork.top, true);
}

RECT AbstractWindow::GetFrameBBox() const
{
    RECT box = kEmptySysRect;
    if (window_ && IsWindow(window_))
        GetWindowRect(window_, &box);
    return box;
}

void AbstractWindow::ReadWrite(IZqStream& stream)
{
    // The order of the fields is the stored format, so reordering or inserting one breaks data
    // already written. The handle, the open flag and the show state are not kept.
    stream.Xfer(type_, title_, frame_.left, frame_.top, frame_.right, frame_.bottom, content_.left, content_.top,
                content_.right, content_.bottom, sizeLimits_[0], sizeLimits_[1], sizeLimits_[2], sizeLimits_[3],
                active_);
}

void AbstractWindow::Announce(ClassID change)
{
    // On a boss without an ISubject nothing is announced.
    if (const InterfacePtr<ISubject> subject{this})
        subject->Change(change, kIID, this);
}
