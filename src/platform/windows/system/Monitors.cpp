/*
 * Answers the Windows calls about monitors, scale and desktop measures from the current
 * display::Display. The monitor list is read afresh when needed and not kept between calls. The
 * MonitorFrom calls reduce their input to a rectangle, pick the monitor with the largest overlap,
 * and turn to the fallback if none overlaps. The first monitor in the list counts as the primary
 * one throughout. Without a display there are no monitors and the scale is 1.
 */
#include "platform/windows/system/Monitors.h"

#include "platform/display/Display.h"
#include "platform/windows/window/Windows.h"

#include <algorithm>
#include <cmath>

namespace {

// A monitor's handle is its place in the display's list, plus one; it goes stale when the monitors change.
HMONITOR HandleOf(std::size_t index)
{
    // The one added keeps the first monitor's handle from being null, which stands for no monitor.
    return reinterpret_cast<HMONITOR>(index + 1);
}

std::vector<display::Monitor> CurrentMonitors()
{
    const auto* display = display::Display::Current();
    return display ? display->Monitors() : std::vector<display::Monitor>{};
}

std::optional<display::Monitor> MonitorOf(HMONITOR monitor)
{
    const auto monitors = CurrentMonitors();
    const auto index = reinterpret_cast<std::uintptr_t>(monitor);
    // With two monitors, handles 1 and 2 pass, while null and 3 give nothing.
    if (index == 0 || index > monitors.size())
        return {};
    return monitors[index - 1];
}

RECT ToRECT(const display::Rect& rect)
{
    return {rect.x, rect.y, rect.Right(), rect.Bottom()};
}

display::Rect FromRECT(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

long long OverlapArea(const display::Rect& a, const display::Rect& b)
{
    const auto width = std::min(a.Right(), b.Right()) - std::max(a.x, b.x);
    const auto height = std::min(a.Bottom(), b.Bottom()) - std::max(a.y, b.y);
    // Both lengths must be positive before they are multiplied: for rectangles apart on both axes,
    // two negative lengths would give a positive area. The product is widened first so that a
    // large area doesn't overflow int.
    return width > 0 && height > 0 ? static_cast<long long>(width) * height : 0;
}

/// How far apart two rectangles lie; zero when they touch or overlap.
long long GapBetween(const display::Rect& a, const display::Rect& b)
{
    const long long dx = std::max({0, b.x - a.Right(), a.x - b.Right()});
    const long long dy = std::max({0, b.y - a.Bottom(), a.y - b.Bottom()});
    // The distance stays squared, which is enough to compare: 30 across and 40 down gives 2500.
    return dx * dx + dy * dy;
}

/// The monitor that holds most of `area`, or none.
HMONITOR Fallback(const display::Rect& area, DWORD fallback)
{
    const auto monitors = CurrentMonitors();
    if (monitors.empty() || fallback == MONITOR_DEFAULTTONULL)
        return nullptr;
    if (fallback == MONITOR_DEFAULTTOPRIMARY)
        return HandleOf(0);
    // Any other fallback value counts as nearest. A tie keeps the earlier monitor in the list.
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < monitors.size(); ++i)
        if (GapBetween(area, monitors[i].bounds) < GapBetween(area, monitors[nearest].bounds))
            nearest = i;
    return HandleOf(nearest);
}

// Picks the monitor that shares the largest area with the given one. Only a strictly larger
// overlap replaces the one found, so the earlier monitor wins a tie, and a monitor that merely
// touches, with overlap 0, isn't taken.
HMONITOR MonitorFor(const display::Rect& area, DWORD fallback)
{
    const auto monitors = CurrentMonitors();
    long long most = 0;
    HMONITOR found = nullptr;
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        if (const auto overlap = OverlapArea(area, monitors[i].bounds); overlap > most) {
            most = overlap;
            found = HandleOf(i);
        }
    }
    return found ? found : Fallback(area, fallback);
}

double Scale()
{
    const auto* display = display::Display::Current();
    return display ? display->Scale() : 1.0;
}

int Scaled(int length)
{
    return static_cast<int>(std::lround(length * Scale()));
}

display::Rect VirtualScreen()
{
    const auto* display = display::Display::Current();
    return display ? display->ScreenBounds() : display::Rect{};
}

int CaptionHeight()
{
    const auto* display = display::Display::Current();
    return display ? display->CaptionHeight() : Scaled(28);
}

} // namespace

HMONITOR MonitorFromPoint(POINT point, DWORD fallback)
{
    // A point is a rectangle of one pixel.
    return MonitorFor({point.x, point.y, 1, 1}, fallback);
}

HMONITOR MonitorFromRect(const RECT* rect, DWORD fallback)
{
    if (!rect)
        return nullptr;
    // Width and height are raised to at least 1, since an area of zero overlaps nothing and would
    // go to the fallback even inside a monitor.
    auto area = FromRECT(*rect);
    // An empty rectangle still has a place.
    area.width = std::max(area.width, 1);
    area.height = std::max(area.height, 1);
    return MonitorFor(area, fallback);
}

HMONITOR MonitorFromWindow(HWND window, DWORD fallback)
{
    RECT bounds;
    // Without the window's rectangle there is nothing to be nearest to, so that fallback leads to
    // the primary monitor too.
    if (!GetWindowRect(window, &bounds))
        return fallback == MONITOR_DEFAULTTONULL ? nullptr : Fallback({}, MONITOR_DEFAULTTOPRIMARY);
    return MonitorFromRect(&bounds, fallback);
}

BOOL GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info)
{
    if (!info || info->cbSize < sizeof(MONITORINFO))
        return FALSE;
    const auto found = MonitorOf(monitor);
    if (!found)
        return FALSE;
    info->rcMonitor = ToRECT(found->bounds);
    info->rcWork = ToRECT(found->workArea);
    info->dwFlags = monitor == HandleOf(0) ? MONITORINFOF_PRIMARY : 0;
    return TRUE;
}

BOOL EnumDisplayMonitors(HDC context, const RECT* within, MONITORENUMPROC visit, LPARAM parameter)
{
    if (!visit)
        return FALSE;
    // The list is a copy, so the loop is unaffected if the monitors change while the callback
    // runs.
    const auto monitors = CurrentMonitors();
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        auto bounds = ToRECT(monitors[i].bounds);
        if (within) {
            // The callback receives the shared part: a monitor from 0 to 1920 and a limit from
            // 1800 to 2500 give 1800 to 1920 across. A monitor with no shared part is passed over.
            bounds = {std::max(bounds.left, within->left), std::max(bounds.top, within->top),
                      std::min(bounds.right, within->right), std::min(bounds.bottom, within->bottom)};
            if (bounds.left >= bounds.right || bounds.top >= bounds.bottom)
                continue;
        }
        if (!visit(HandleOf(i), context, &bounds, parameter))
            break;
    }
    return TRUE;
}

UINT GetDpiForSystem()
{
    // A scale of 1.25 gives 120.
    return static_cast<UINT>(std::lround(USER_DEFAULT_SCREEN_DPI * Scale()));
}

UINT GetDpiForWindow(HWND window)
{
    if (!IsWindow(window))
        return 0;
    return GetDpiForSystem();
}

int GetSystemMetrics(int index)
{
    const auto monitors = CurrentMonitors();
    const auto primary = monitors.empty() ? display::Rect{} : monitors[0].bounds;
    switch (index) {
    case SM_CXSCREEN:
        return primary.width;
    case SM_CYSCREEN:
        return primary.height;
    case SM_CYCAPTION:
        return CaptionHeight();
    case SM_CYMENU:
        return Scaled(20);
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        // The measure is the full width of the area around the first click, so the distance counts
        // to both sides.
        return 2 * display::Display::kDoubleClickDistance;
    case SM_CXDRAG:
    case SM_CYDRAG:
        return Scaled(4);
    case SM_XVIRTUALSCREEN:
        return VirtualScreen().x;
    case SM_YVIRTUALSCREEN:
        return VirtualScreen().y;
    case SM_CXVIRTUALSCREEN:
        return VirtualScreen().width;
    case SM_CYVIRTUALSCREEN:
        return VirtualScreen().height;
    case SM_CMONITORS:
        return static_cast<int>(monitors.size());
    default:
        // An unknown index answers 0, which is also a possible origin of the virtual screen, so
        // the answer alone doesn't tell the two apart.
        return 0;
    }
}

BOOL SystemParametersInfoW(UINT action, UINT /*parameter*/, void* result, UINT /*flags*/)
{
    if (!result)
        return FALSE;
    if (action == SPI_GETWORKAREA) {
        const auto monitors = CurrentMonitors();
        if (monitors.empty())
            return FALSE;
        *static_cast<RECT*>(result) = ToRECT(monitors[0].workArea);
        return TRUE;
    }
    if (action == SPI_GETNONCLIENTMETRICS) {
        auto* metrics = static_cast<NONCLIENTMETRICSW*>(result);
        // The caller sets cbSize beforehand; a smaller record is refused before anything is
        // written to it.
        if (metrics->cbSize < sizeof(NONCLIENTMETRICSW))
            return FALSE;
        metrics->iBorderWidth = 1;
        metrics->iCaptionHeight = CaptionHeight();
        // Has to stay equal to what GetSystemMetrics answers for SM_CYMENU.
        metrics->iMenuHeight = Scaled(20);
        return TRUE;
    }
    return FALSE;
}
