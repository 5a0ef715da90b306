#pragma once

#include "platform/windows/core/detail/FoldedName.h"
#include "platform/windows/messages/Messages.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// How the parts of the layer reach one another: the queue, the windows, the input and the painting.
namespace windows::detail {

/// Calls the window's procedure on the calling thread; 0 for a stale window.
LRESULT CallProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Whether a message for `window` passes a filter of PeekMessageW: null passes every window of the thread and the
/// thread's own messages, -1 only the latter. The caller holds QueueLock().
bool PassesWindowFilter(HWND filter, HWND window);

/// Turns what the display reported into input messages and activation. Only the main thread reads the display.
void ReadDisplayInput();
/// The display's descriptor for the main thread to wait on, or -1.
int DisplayDescriptor();
/// Key state follows the input messages that the thread takes.
void NoteMessageTaken(const MSG& message);

/// The WM_PAINT of the first window of this thread that has damage and passes the filter.
std::optional<MSG> FindPaintMessage(HWND filter);
/// Shows what was painted.
void PresentPaint();

/// Translates and dispatches this thread's messages while one is there and `more` answers true, but for those that
/// `taken` answers true for; false when WM_QUIT came, which is put back for the loop that waits for it.
bool DispatchAvailable(const std::function<bool()>& more, const std::function<bool(const MSG&)>& taken = {});

} // namespace windows::detail
