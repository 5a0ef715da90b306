#pragma once

#include "platform/display/clock/Clock.h"

/// The main thread's loop: the messages first, and the session's idle tasks whenever none is waiting, so that
/// periodic work runs in every wait of the program and of its driver.
namespace MainLoop {

/// Until WM_QUIT; answers its exit code.
int Run();
/// While `time` passes, virtual or real, or until WM_QUIT, which stays in the queue for Run.
void RunFor(display::Clock::duration time);
/// True while RunFor itself waits, and not a loop that something it dispatched has started.
[[nodiscard]] bool IsWaitingForTime();

} // namespace MainLoop
