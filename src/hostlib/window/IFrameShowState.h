#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/windows/core/Types.h"

/// What the application keeps of its main frame from one run to the next: the show command and the bounds of the
/// frame while it was neither maximised nor minimised.
class IFrameShowState : public IZqUnknown {
public:
    static constexpr ZqIID kIID{328};

    /// A show command of ShowWindow; SW_MAXIMIZE (3) for a maximised frame, SW_RESTORE (9) after it was restored.
    virtual void SetShowCommand(int32_t command) = 0;
    [[nodiscard]] virtual int32_t GetShowCommand() const = 0;
    /// In the screen's pixels at the interface scale that runs.
    virtual void SetFrameBounds(const RECT& bounds) = 0;
    /// In the screen's pixels at the interface scale that runs, whichever the frame was left at; empty on a first
    /// start.
    [[nodiscard]] virtual RECT GetFrameBounds() const = 0;
};
