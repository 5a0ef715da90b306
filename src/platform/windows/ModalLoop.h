#pragma once

#include <functional>

namespace windows {

/// The loop of anything that holds the user until it ends, as a modal dialog does: it dispatches the main thread's
/// messages and, whenever none waits, runs the application's idle work (IdleWork.h), while `running` answers true.
/// Answers false when the application is quitting: WM_QUIT then stays in the queue, for the loop outside to see.
bool RunModalLoop(const std::function<bool()>& running);

} // namespace windows
