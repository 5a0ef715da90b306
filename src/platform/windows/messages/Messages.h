#pragma once

#include "platform/windows/core/ThreadMessages.h"

/// The message queue that each thread has. On the main thread, looking into it also reads the display's input.
/// A thread takes sent messages first, then posted ones, WM_QUIT, input, WM_PAINT and last WM_TIMER.

BOOL PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove);
/// Waits for a message. False for WM_QUIT.
BOOL GetMessageW(MSG* message, HWND window, UINT first, UINT last);
BOOL WaitMessage();
/// Posts the WM_CHAR or WM_SYSCHAR messages that a key press types.
BOOL TranslateMessage(const MSG* message);
LRESULT DispatchMessageW(const MSG* message);
/// The time and the mouse position of the message last taken.
LONG GetMessageTime();
DWORD GetMessagePos();

// Any thread may post and send. The window may belong to another process (see SharedDesktop.h). Posting to a
// thread and registering a message are in ThreadMessages.h.
BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
inline constexpr UINT SMTO_NORMAL = 0;
/// Zero if the window is gone or did not answer within `milliseconds` of real time.
LRESULT SendMessageTimeoutW(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT flags, UINT milliseconds,
                            DWORD_PTR* result);

/// A repeating timer of the calling thread. Without a window it chooses the id, which it answers.
UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT milliseconds, TIMERPROC procedure);
BOOL KillTimer(HWND window, UINT_PTR id);

inline constexpr DWORD QS_KEY = 0x01;
inline constexpr DWORD QS_MOUSEMOVE = 0x02;
inline constexpr DWORD QS_MOUSEBUTTON = 0x04;
inline constexpr DWORD QS_POSTMESSAGE = 0x08;
inline constexpr DWORD QS_TIMER = 0x10;
inline constexpr DWORD QS_PAINT = 0x20;
inline constexpr DWORD QS_SENDMESSAGE = 0x40;
inline constexpr DWORD QS_MOUSE = QS_MOUSEMOVE | QS_MOUSEBUTTON;
inline constexpr DWORD QS_INPUT = QS_KEY | QS_MOUSE;
inline constexpr DWORD QS_ALLINPUT = 0xFF;

/// Waits for any of the handles (WAIT_OBJECT_0 + its index) or for a message of the kinds in `wakeMask`
/// (WAIT_OBJECT_0 + count), be it new or not. `waitAll` must be false. For virtual time, see IdleHook.h.
DWORD MsgWaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL waitAll, DWORD milliseconds, DWORD wakeMask);
