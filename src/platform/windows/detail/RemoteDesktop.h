#pragma once

#include "platform/windows/core/Types.h"

#include <optional>

/// How a later process on a profile reaches the windows of the first, while its SharedDesktop lives. Each answers
/// none when there is no first process to ask, or it does not answer.
namespace windows::detail {

/// The stand-in for a window of the first process, or null.
[[nodiscard]] HWND FindRemoteWindow(LPCWSTR className, LPCWSTR title);
[[nodiscard]] bool IsRemoteWindow(HWND window);
[[nodiscard]] std::optional<BOOL> IsRemoteWindowAlive(HWND window);
[[nodiscard]] std::optional<BOOL> PostRemote(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// `milliseconds` of real time, or none to wait as long as it takes.
[[nodiscard]] std::optional<LRESULT> SendRemote(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                std::optional<UINT> milliseconds);
/// The first process's number for a registered message, so that both mean the same by it.
[[nodiscard]] std::optional<UINT> RegisterRemoteMessage(LPCWSTR name);

} // namespace windows::detail
