#pragma once

#include "platform/windows/core/Types.h"

/// Another thread of this process, opened to read where it is.
///
/// Linux cannot read the registers of another thread, so GetThreadContext has the thread itself record its return
/// addresses, from a signal handler, while the caller waits. A thread blocked with that signal, or one that never
/// reaches a point where signals are taken, makes GetThreadContext fail with ERROR_TIMEOUT.

using DWORD64 = std::uint64_t;

inline constexpr DWORD THREAD_ALL_ACCESS = 0x1FFFFF;
inline constexpr DWORD THREAD_GET_CONTEXT = 0x0008;

inline constexpr DWORD CONTEXT_AMD64 = 0x100000;
inline constexpr DWORD CONTEXT_CONTROL = CONTEXT_AMD64 | 0x1;
inline constexpr DWORD CONTEXT_INTEGER = CONTEXT_AMD64 | 0x2;
inline constexpr DWORD CONTEXT_FLOATING_POINT = CONTEXT_AMD64 | 0x8;
inline constexpr DWORD CONTEXT_FULL = CONTEXT_CONTROL | CONTEXT_INTEGER | CONTEXT_FLOATING_POINT;

inline constexpr DWORD kMaxContextFrames = 128;

struct CONTEXT {
    DWORD ContextFlags = 0;
    /// Zero where the processor has no such register.
    DWORD64 Rip = 0;
    DWORD64 Rsp = 0;
    DWORD64 Rbp = 0;
    /// The return addresses, innermost first, from the instruction that the thread was at.
    DWORD FrameCount = 0;
    DWORD64 Frames[kMaxContextFrames]{};
};

/// A pseudo handle, as GetCurrentThread gives on Windows: it holds no resource and needs no CloseHandle.
/// Null, with ERROR_INVALID_PARAMETER, when the process has no such thread.
HANDLE OpenThread(DWORD access, BOOL inherit, DWORD threadId);
/// The thread's id; 0 for a handle that is not a thread's.
DWORD GetThreadId(HANDLE thread);
BOOL GetThreadContext(HANDLE thread, CONTEXT* context);

/// The current process, as a pseudo handle.
HANDLE GetCurrentProcess();

/// The frames of a context read by GetThreadContext, innermost first, at most `capacity` of them. Answers how many it
/// wrote.
DWORD StackWalkFrames(const CONTEXT& context, DWORD64* frames, DWORD capacity);
