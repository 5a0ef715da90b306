#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/window/IFrameShowState.h"

class IZqStream;

/// The frame's show command and bounds, kept with the application from one run to the next. The bounds are kept in
/// points with the screen's size in points, so that after a restart at another interface scale the frame takes as much
/// of the screen as it did: the same pixels on the same screen, more of them on a screen that grew with the scale.
class FrameShowState : public CZqUnknown<IFrameShowState> {
public:
    using CZqUnknown::CZqUnknown;

    void SetShowCommand(int32_t command) override;
    [[nodiscard]] int32_t GetShowCommand() const override { return showCommand_; }
    void SetFrameBounds(const RECT& bounds) override;
    [[nodiscard]] RECT GetFrameBounds() const override;

    void ReadWrite(IZqStream& stream);

private:
    int32_t showCommand_ = 0;
    /// In points.
    RECT bounds_{};
    /// The screen's size in points when the bounds were kept; empty when unknown.
    SIZE screen_{};
};
