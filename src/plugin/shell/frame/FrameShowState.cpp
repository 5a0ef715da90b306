#include "plugin/shell/frame/FrameShowState.h"

#include "hostlib/streams/IZqStream.h"

void FrameShowState::SetShowCommand(int32_t command)
{
    if (command == showCommand_)
        return;
    PreDirty();
    showCommand_ = command;
}

void FrameShowState::SetFrameBounds(const RECT& bounds)
{
    if (bounds == bounds_)
        return;
    PreDirty();
    bounds_ = bounds;
}

void FrameShowState::ReadWrite(IZqStream& stream)
{
    stream.Xfer(showCommand_, bounds_.left, bounds_.top, bounds_.right, bounds_.bottom);
    // A damaged record is a first start, not a frame of negative size.
    if (stream.IsReading() && (bounds_.right < bounds_.left || bounds_.bottom < bounds_.top))
        bounds_ = {};
}
