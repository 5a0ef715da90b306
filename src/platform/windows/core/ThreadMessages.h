#pragma once

#include "platform/windows/core/MessageIds.h"

/// What a thread's message queue holds, and how any thread posts to another: with or without windows. Taking messages
/// off a queue, windows and input are in Messages.h.

struct MSG {
    HWND hwnd = nullptr;
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt; ///< The mouse, on the screen.
};

/// What a timer of the thread calls (SetTimer, in Messages.h), which the thread's queue keeps.
using TIMERPROC = void (*)(HWND window, UINT message, UINT_PTR id, DWORD time);

inline constexpr UINT PM_NOREMOVE = 0;
inline constexpr UINT PM_REMOVE = 1;

/// Fails with ERROR_INVALID_THREAD_ID if the thread has no message queue; the calling thread gets one.
BOOL PostThreadMessageW(DWORD thread, UINT message, WPARAM wParam, LPARAM lParam);
/// The same number for the same name in any case, from 0xC000 on; 0 for an empty name or when none is left.
UINT RegisterWindowMessageW(LPCWSTR name);
