#pragma once

#include "platform/windows/messages/Messages.h"

#include <functional>

namespace windows {

/// Sees a message of a modal loop before it is dispatched; answers true when it took the message, which then goes
/// no further, as a drag takes the mouse and the keyboard.
using ModalMessageFilter = std::function<bool(const MSG& message)>;

/// The loop of anything that holds the user until it ends, as a modal dialog or a drag does: it dispatches the main
/// thread's messages (those that `filter` does not take) and, whenever none waits, runs the application's idle work
/// (IdleWork.h), while `running` answers true. Answers false when the application is quitting: WM_QUIT then stays in
/// the queue, for the loop outside to see.
bool RunModalLoop(const std::function<bool()>& running, const ModalMessageFilter& filter = {});

} // namespace windows
