#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/window/IFrameShowState.h"

class IZqStream;

/// The frame's show command and bounds, kept with the application from one run to the next.
class FrameShowState : public CZqUnknown<IFrameShowState> {
public:
    using CZqUnknown::CZqUnknown;

    void SetShowCommand(int32_t command) override;
    [[nodiscard]] int32_t GetShowCommand() const override { return showCommand_; }
    void SetFrameBounds(const RECT& bounds) override;
    [[nodiscard]] RECT GetFrameBounds() const override { return bounds_; }

    void ReadWrite(IZqStream& stream);

private:
    int32_t showCommand_ = 0;
    RECT bounds_{};
};
