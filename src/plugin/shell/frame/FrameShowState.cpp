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

RECT Scaled(const RECT& bounds, double factor)
{
    const auto scaled = [factor](LONG value) { return static_cast<LONG>(std::lround(value * factor)); };
    return {scaled(bounds.left), scaled(bounds.top), scaled(bounds.right), scaled(bounds.bottom)};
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
    if (points == bounds_)
        return;
    PreDirty();
    bounds_ = points;
}

RECT FrameShowState::GetFrameBounds() const
{
    return Scaled(bounds_, PixelsPerPoint());
}

void FrameShowState::ReadWrite(IZqStream& stream)
{
    stream.Xfer(showCommand_, bounds_.left, bounds_.top, bounds_.right, bounds_.bottom);
    // A damaged record is a first start, not a frame of negative size.
    if (stream.IsReading() && (bounds_.right < bounds_.left || bounds_.bottom < bounds_.top))
        bounds_ = {};
}
