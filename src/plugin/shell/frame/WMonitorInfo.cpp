#include "plugin/shell/frame/WMonitorInfo.h"

#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IEnvironment.h"
#include "hostlib/window/IWindow.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Painting.h"
#include "platform/windows/window/Rects.h"
#include "platform/windows/window/Windows.h"

namespace {

constexpr int32_t kMinimumDocumentWidth = 150;
/// A view lays its document out a point to a unit of the interface.
constexpr double kViewUnitsPerInch = 72;
constexpr int32_t kMinimumDocumentHeight = 102;
constexpr char16_t kProbeClass[] = u"Q7:FakeOverlapWindowClass";

std::optional<RECT> WorkAreaOf(HMONITOR monitor)
{
    MONITORINFO info;
    if (!monitor || !GetMonitorInfoW(monitor, &info))
        return std::nullopt;
    return info.rcWork;
}

/// Where the window system would put a new overlapped window: a window of no size tells.
std::optional<RECT> WorkAreaForNewWindow()
{
    const auto environment = FromSession<IEnvironment>();
    if (!environment) {
        ASSERT_FAIL("WMonitorInfo::GetPaletteAreaRect - missing IEnvironment at SessionBoss.");
        return std::nullopt;
    }
    const HINSTANCE instance = environment->GetModuleInstance();
    WNDCLASSW probeClass;
    probeClass.lpfnWndProc = DefWindowProcW;
    probeClass.hInstance = instance;
    probeClass.lpszClassName = kProbeClass;
    RegisterClassW(&probeClass); // Fails harmlessly once the class is there.
    const HWND probe = CreateWindowExW(0, kProbeClass, u"", 0, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr,
                                       instance, nullptr);
    if (!probe)
        return std::nullopt;
    const auto area = WorkAreaOf(MonitorFromWindow(probe, MONITOR_DEFAULTTONEAREST));
    DestroyWindow(probe);
    return area;
}

} // namespace

RECT WMonitorInfo::GetMainWorkArea() const
{
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

RECT WMonitorInfo::GetWorkAreaAtPoint(POINT point) const
{
    const auto area = WorkAreaOf(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
    if (area && PtInRect(&*area, point))
        return *area;
    return GetMainWorkArea();
}

RECT WMonitorInfo::GetPaletteAreaRectAtPoint(POINT point) const
{
    const RECT area = GetPaletteAreaRect();
    if (PtInRect(&area, point))
        return area;
    return GetWorkAreaAtPoint(point);
}

RECT WMonitorInfo::GetPaletteAreaRect() const
{
    RECT area = WorkAreaForNewWindow().value_or(GetMainWorkArea());
    NONCLIENTMETRICSW metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        area.top += metrics.iBorderWidth + 1 + metrics.iCaptionHeight + metrics.iMenuHeight;
    return area;
}

RECT WMonitorInfo::GetDocumentArea() const
{
    // The documents take the frame's client area; what palettes dock there is the palettes' business.
    RECT area{};
    if (const auto frame = FromApplication<IWindow>(); frame && frame->GetSysWindow())
        area = frame->GetContentBounds();
    if (area.right == area.left || area.bottom == area.top) {
        const RECT palettes = GetPaletteAreaRect();
        return {palettes.left, palettes.top, palettes.left, palettes.top};
    }
    return area;
}

RECT WMonitorInfo::GetMinimumDocumentArea() const
{
    RECT area = GetDocumentArea();
    if (area.right - area.left < kMinimumDocumentWidth)
        area.right = area.left + kMinimumDocumentWidth;
    if (area.bottom - area.top < kMinimumDocumentHeight)
        area.bottom = area.top + kMinimumDocumentHeight;
    return area;
}

RECT WMonitorInfo::GetWorkAreaForRect(const RECT& rect) const
{
    const RECT area = WorkAreaOf(MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST)).value_or(GetMainWorkArea());
    RECT common{};
    if (IntersectRect(&common, &area, &rect))
        return area;
    return {};
}

int32_t WMonitorInfo::GetMonitorCount() const
{
    return GetSystemMetrics(SM_CMONITORS);
}

double WMonitorInfo::GetScreenResolution(bool) const
{
    // No preference offers a resolution of the user's own, so the screen's is the answer.
    const HDC screen = GetDC(nullptr);
    const double resolution = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return resolution;
}

double WMonitorInfo::GetViewResolution(const IZqUnknown*, bool) const
{
    // A view's window draws each unit of the interface as so many pixels as the interface scale says, and every
    // window here is drawn at the system's scale. The screen's own pixels to the inch are no measure of the view:
    // they count that scale already, over the 96 of a screen at scale 1.
    return kViewUnitsPerInch * GetDpiForSystem() / USER_DEFAULT_SCREEN_DPI;
}
