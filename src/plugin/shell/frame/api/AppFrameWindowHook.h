#pragma once

#include "platform/windows/core/Types.h"

/// The window procedure that the application puts in front of the frame's own: it keeps the frame's bounds for the
/// next start, follows activation, sleep and wake, and keeps Alt+Space from opening the system menu. Everything else,
/// and most of what it handles, goes on to the procedure that it replaced.
namespace app_frame_hook {

/// Puts the hook in front of the frame's procedure; the replaced one is kept to pass messages on to.
void Install(HWND frame);
/// Gives the frame its own procedure back.
void Uninstall(HWND frame);
/// The procedure that the hook passes messages on to; null while it is not installed.
[[nodiscard]] WNDPROC SavedProcedure();

LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace app_frame_hook
