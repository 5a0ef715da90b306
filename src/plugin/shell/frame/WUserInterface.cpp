/*
 * Opens the frame window found on the same boss, tells the environment its handle, and later
 * places it from the saved show state. Restoring takes one of two paths: usable bounds of a frame
 * that was not maximised are checked against the monitors and handed to the palette library, while
 * a maximised frame or a first start goes through the window placement. Both paths need the
 * frame's system window to exist already.
 */
#include "plugin/shell/frame/WUserInterface.h"

#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IEnvironment.h"
#include "hostlib/window/IFrameShowState.h"
#include "hostlib/window/IMonitorInfo.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "platform/windows/window/Rects.h"
#include "platform/windows/window/Windows.h"

namespace {

/// What is left of a work area around a frame put there afresh.
constexpr int kFrameMargin = 10;

RECT Shrunk(RECT area)
{
    InflateRect(&area, -kFrameMargin, -kFrameMargin);
    return area;
}

// A width or height of zero or less counts as empty, so reversed rectangles do too.
bool IsEmpty(const RECT& rect)
{
    return IsRectEmpty(&rect) != FALSE;
}

} // namespace

IWindow* WUserInterface::OpenAppFrame()
{
    const InterfacePtr<IWindow> frame(this);
    frame_ = frame.get();
    if (!frame_)
        return nullptr;
    frame_->OpenWindow();
    // This follows the opening because the environment is given the handle of the frame's window.
    if (const auto environment = FromSession<IEnvironment>())
        environment->OnFrameOpened(frame_->GetSysWindow());
    return frame_;
}

RECT WUserInterface::CheckedBounds(const RECT& saved, const IMonitorInfo& monitors)
{
    const POINT leftTop{saved.left, saved.top};
    const POINT rightBottom{saved.right, saved.bottom};
    // The lookup may answer with the main work area for a point outside it, so each corner is
    // tested again below. The corners may lie on different monitors.
    const RECT first = monitors.GetWorkAreaAtPoint(leftTop);
    const RECT last = monitors.GetWorkAreaAtPoint(rightBottom);
    if (PtInRect(&first, leftTop) && PtInRect(&last, rightBottom))
        return saved;
    // With a single work area of 0, 0, 1920, 1040, saved bounds of 100, 100, 2000, 900 have their
    // right corner outside. They overlap that area, so the result is 10, 10, 1910, 1030.
    const RECT overlapped = monitors.GetWorkAreaForRect(saved);
    // Bounds that overlap no work area at all, as on a monitor since unplugged, go to the main one.
    return Shrunk(IsEmpty(overlapped) ? monitors.GetMainWorkArea() : overlapped);
}

void WUserInterface::RestoreAppFrameState()
{
    const InterfacePtr<IFrameShowState> state(this);
    const InterfacePtr<IMonitorInfo> monitors(this);
    if (!state || !monitors)
        return;
    // Restoring also works when OpenAppFrame has not run on this object.
    if (!frame_)
        frame_ = InterfacePtr<IWindow>(this).get();
    const HWND frame = frame_ ? frame_->GetSysWindow() : nullptr;
    if (!frame)
        return;
    const RECT saved = state->GetFrameBounds();
    // Empty saved bounds mean there is nothing to go back to, so they take the other path whatever
    // the show command.
    if (state->GetShowCommand() != SW_MAXIMIZE && !IsEmpty(saved))
        RestoreNormal(frame, saved, *monitors);
    else
        RestoreMaximisedOrFirst(frame, saved, *monitors);
}

void WUserInterface::RestoreNormal(HWND frame, const RECT& saved, const IMonitorInfo& monitors)
{
    // The palette library lays its frame out itself, so the bounds are its to apply.
    const RECT inBounds = CheckedBounds(saved, monitors);
    TarnCheckResult(TARNApplicationContainerChangePreferredBounds(
                        frame, static_cast<float>(inBounds.left), static_cast<float>(inBounds.top),
                        static_cast<float>(inBounds.right), static_cast<float>(inBounds.bottom)),
                    "::TARNApplicationContainerChangePreferredBounds(fAppFrameWin->GetSysWindow(), &inBounds)",
                    __FILE__, __LINE__);
}

void WUserInterface::RestoreMaximisedOrFirst(HWND frame, const RECT& saved, const IMonitorInfo& monitors)
{
    WINDOWPLACEMENT placement;
    GetWindowPlacement(frame, &placement);
    RECT& normal = placement.rcNormalPosition;
    const RECT area = monitors.GetWorkAreaForRect(normal);
    if (!IsEmpty(saved) && !IsEmpty(normal) && normal.top >= area.top && normal.left >= area.left) {
        // Halving the extent and adding it to the near edge gives the middle: 1920 to 3840 gives
        // 2880. The frame then takes the whole work area around that point, so it returns to the
        // monitor it was on.
        const POINT centre{saved.left + (saved.right - saved.left) / 2, saved.top + (saved.bottom - saved.top) / 2};
        normal = monitors.GetWorkAreaAtPoint(centre);
    } else {
        // Without saved bounds the frame gets the main work area less its margin; otherwise the
        // saved bounds are used unchecked by CheckedBounds.
        normal = IsEmpty(saved) ? Shrunk(monitors.GetMainWorkArea()) : saved;
    }
    // The placement carries a show command too, and this one keeps the frame hidden while its
    // normal position is set.
    placement.showCmd = SW_HIDE;
    SetWindowPlacement(frame, &placement);
}
