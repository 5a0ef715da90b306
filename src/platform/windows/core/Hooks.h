#pragma once

#include "platform/windows/core/ThreadMessages.h"

/// Procedures that see the calling thread's messages, the newest first. Their lParam points to the MSG.

using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

inline constexpr int WH_MSGFILTER = -1; ///< Called by CallMsgFilterW.
inline constexpr int WH_GETMESSAGE = 3; ///< Called for each message found; wParam is PM_REMOVE or PM_NOREMOVE.
inline constexpr int HC_ACTION = 0;

HHOOK SetWindowsHookExW(int kind, HOOKPROC procedure, HINSTANCE module, DWORD thread);
BOOL UnhookWindowsHookEx(HHOOK hook);
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
/// True if a filter handled the message.
BOOL CallMsgFilterW(MSG* message, int code);
