#include "plugin/shell/frame/FrameShowState.h"

#include "hostlib/streams/IZqStream.h"
#include "platform/windows/system/Monitors.h"

#include <cmath>

namespace {

double PixelsPerPoint()
{
    const UINT dpi = GetDpiForSystem();
    return dpi > 0 ? double(dpi) / USER_DEFAULT_SCREEN_DPI : 1.0;
}

RECT Scaled(const RECT& bounds, double across, double down)
{
    const auto scaled = [](LONG value, double factor) { return static_cast<LONG>(std::lround(value * factor)); };
    return {scaled(bounds.left, across), scaled(bounds.top, down), scaled(bounds.right, across),
            scaled(bounds.bottom, down)};
}

RECT Scaled(const RECT& bounds, double factor)
{
    return Scaled(bounds, factor, factor);
}

/// The screen's size in points.
SIZE ScreenPoints()
{
    const double pixelsPerPoint = PixelsPerPoint();
    return {static_cast<LONG>(std::lround(GetSystemMetrics(SM_CXSCREEN) / pixelsPerPoint)),
            static_cast<LONG>(std::lround(GetSystemMetrics(SM_CYSCREEN) / pixelsPerPoint))};
}

} // namespace

void FrameShowState::SetShowCommand(int32_t command)
{
    if (command == showCommand_)
        return;
    PreDirty();
    showCommand_ = command;
}

void FrameShowState::SetFrameBounds(const RECT& bounds)
{
    const RECT points = Scaled(bounds, 1 / PixelsPerPoint());
    const SIZE screen = ScreenPoints();
    if (points == bounds_ && screen.cx == screen_.cx && screen.cy == screen_.cy)
        return;
    PreDirty();
    bounds_ = points;
    screen_ = screen;
}

RECT FrameShowState::GetFrameBounds() const
{
    // The frame takes as much of the screen as it did: on a screen that now holds more or fewer points, because the
    // interface scale changed while the screen did not, it grows or shrinks with it.
    const SIZE screen = ScreenPoints();
    const bool known = screen_.cx > 0 && screen_.cy > 0 && screen.cx > 0 && screen.cy > 0;
    const RECT points =
        known ? Scaled(bounds_, double(screen.cx) / screen_.cx, double(screen.cy) / screen_.cy) : bounds_;
    return Scaled(points, PixelsPerPoint());
}

void FrameShowState::ReadWrite(IZqStream& stream)
{
    stream.Xfer(showCommand_, bounds_.left, bounds_.top, bounds_.right, bounds_.bottom);
    // A record kept before the screen's size was kept with it ends here.
    if (!stream.IsReading() || stream.GetPosition() < stream.GetSize())
        stream.Xfer(screen_.cx, screen_.cy);
    else
        screen_ = {};
    if (!stream.IsReading())
        return;
    // A damaged record is a first start, not a frame of negative size.
    if (bounds_.right < bounds_.left || bounds_.bottom < bounds_.top)
        bounds_ = {};
    if (screen_.cx <= 0 || screen_.cy <= 0)
        screen_ = {};
}
