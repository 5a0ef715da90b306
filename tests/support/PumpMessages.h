#pragma once

// Runs a window test's thread until it is idle: every message waiting for it is dispatched, then the offscreen
// display shows what was painted, so that a screenshot or an injected click meets the windows as they now stand.

#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/messages/Messages.h"

inline void PumpMessages(display::OffscreenDisplay& display)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    display.Present();
}
