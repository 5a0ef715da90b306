#include "plugin/shell/frame/MultipleMonitorUtils.h"

#include "platform/windows/system/Monitors.h"
#include "platform/windows/window/Rects.h"
#include "platform/windows/window/Windows.h"

#include <utility>

namespace multiple_monitors {
namespace {

BOOL NoteOverlap(HMONITOR monitor, HDC, RECT*, LPARAM parameter)
{
    auto& [window, overlaps] = *reinterpret_cast<std::pair<RECT, bool>*>(parameter);
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT common{};
    if (GetMonitorInfoW(monitor, &info) && IntersectRect(&common, &info.rcWork, &window))
        overlaps = true;
    return !overlaps;
}

} // namespace

bool IsWindowOnScreen(HWND window)
{
    std::pair<RECT, bool> probe{{}, false};
    if (!GetWindowRect(window, &probe.first))
        return false;
    EnumDisplayMonitors(nullptr, nullptr, NoteOverlap, reinterpret_cast<LPARAM>(&probe));
    return probe.second;
}

void MakeSureWindowIsVisible(HWND window)
{
    if (IsWindowOnScreen(window))
        return;
    RECT area{};
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        return;
    SetWindowPos(window, nullptr, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace multiple_monitors
