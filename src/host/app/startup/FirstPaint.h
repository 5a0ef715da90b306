#pragma once

#include "platform/windows/messages/IdleHook.h"

#include <memory>
#include <optional>

/// While it lives and the trace channel "Tessary.FirstPaint" is on, says once, on that channel, when the main frame
/// is first shown with everything painted, and the size of its client area in device pixels:
/// `[Tessary.FirstPaint] first frame painted, 1280x800`. A measure of start-up waits for that line.
///
/// It watches the waits of the main thread, so it must not stand beside a driver, whose hook it would hide. It speaks
/// only on a display, whose time is real, and the waits go on there as they would without it.
class FirstPaintReport {
public:
    FirstPaintReport();

    FirstPaintReport(const FirstPaintReport&) = delete;
    FirstPaintReport& operator=(const FirstPaintReport&) = delete;

    static constexpr const char* kChannel = "Tessary.FirstPaint";

private:
    windows::IdleHook::Answer OnIdle();

    // Shared with the call that removes the hook once it has spoken, which may come after the report is gone.
    std::shared_ptr<std::optional<windows::IdleHook>> hook_;
    bool spoken_ = false;
};
