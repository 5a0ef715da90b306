#pragma once

#include "platform/display/Display.h"

/// The scale the interface runs at since the application started: device pixels to one unit of layout.
[[nodiscard]] inline float RunningScale()
{
    const display::Display* display = display::Display::Current();
    return display ? static_cast<float>(display->Scale()) : 1.f;
}
