#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

class IWindow;

/// Prepares the window system for the interface, opens the application frame and puts it back where it was.
class IUserInterface : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IUserInterface");

    virtual void InitCommonControls() = 0;
    virtual int32_t InitOLE() = 0;
    /// The frame's window, opened; it belongs to the frame's boss.
    virtual IWindow* OpenAppFrame() = 0;
    /// The start-up show command and the saved bounds, checked against the monitors.
    virtual void RestoreAppFrameState() = 0;
};
