#pragma once

#include "platform/windows/messages/Messages.h"

#include <span>

/// How a pass of the main loop waited.
enum class WaitOutcome {
    kQuit = 0,     ///< WM_QUIT is in the buffer.
    kContinue = 1, ///< A message, a signalled handle, or the time ran out.
    kFailed = -1,  ///< The wait itself failed.
};

/// Takes the next message into `message`; without one, waits up to `timeout` milliseconds for input or for one of
/// the handles, and takes a message if input came. A timeout of 0 only looks.
WaitOutcome WaitForMessageOrHandles(std::span<const HANDLE> handles, MSG& message, HWND window, UINT first, UINT last,
                                    UINT remove, DWORD timeout, bool& gotMessage);

/// Whether the user is waiting for the program: a key other than a modifier, a mouse press, the left button held, or
/// something to paint. Nothing is taken from the queue.
[[nodiscard]] bool IsUserInputPending();
