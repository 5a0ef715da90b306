/*
 * Packs a thread's id into a handle value, unpacks it again, and passes the id to the signal-based
 * capture that fills a CONTEXT. Nothing is allocated for a handle, so a thread may end while its
 * handle is still held, and the capture then reports the error.
 */
#include "platform/windows/debughelp/Threads.h"

#include "platform/windows/debughelp/detail/StackCapture.h"
#include "platform/windows/system/System.h"

#include <algorithm>
#include <string>
#include <unistd.h>

namespace {

// A thread's pseudo handle carries its id above a tag that no other kind of handle has.
constexpr std::uintptr_t kThreadTag = 0x3;
constexpr std::uintptr_t kTagMask = 0xF;
constexpr unsigned kCaptureTimeoutMilliseconds = 1000;

bool ThreadExists(DWORD threadId)
{
    const std::string task = "/proc/self/task/" + std::to_string(threadId);
    return access(task.c_str(), F_OK) == 0;
}

} // namespace

HANDLE OpenThread(DWORD, BOOL, DWORD threadId)
{
    if (threadId == 0 || !ThreadExists(threadId)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Thread 1000 is 0x3E8, so its handle is 0x3E83; GetThreadId checks the last digit and shifts
    // it away. The id is widened first, so that the shift keeps its top bits on a 64-bit system.
    return reinterpret_cast<HANDLE>(std::uintptr_t{threadId} << 4 | kThreadTag);
}

DWORD GetThreadId(HANDLE thread)
{
    const auto value = reinterpret_cast<std::uintptr_t>(thread);
    if ((value & kTagMask) != kThreadTag)
        return 0;
    return static_cast<DWORD>(value >> 4);
}

BOOL GetThreadContext(HANDLE thread, CONTEXT* context)
{
    const DWORD threadId = GetThreadId(thread);
    if (threadId == 0 || context == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // Clears everything but the caller's flags, so no frames of an earlier capture remain if this
    // one fails.
    const DWORD flags = context->ContextFlags;
    *context = CONTEXT{.ContextFlags = flags};
    const DWORD error =
        windows::debughelp::CaptureThreadContext(static_cast<pid_t>(threadId), *context, kCaptureTimeoutMilliseconds);
    if (error != ERROR_SUCCESS) {
        SetLastError(error);
        return FALSE;
    }
    return TRUE;
}

HANDLE GetCurrentProcess()
{
    // Its low four bits are 0xF, not the thread tag, so GetThreadId answers 0 for it.
    return reinterpret_cast<HANDLE>(-1);
}

DWORD StackWalkFrames(const CONTEXT& context, DWORD64* frames, DWORD capacity)
{
    // The limit of kMaxContextFrames keeps the copy inside the array even if FrameCount is larger.
    const DWORD count = std::min({context.FrameCount, capacity, kMaxContextFrames});
    std::copy_n(context.Frames, count, frames);
    return count;
}
