#pragma once

#include "platform/windows/debughelp/Threads.h"

#include <sys/types.h>

namespace windows::debughelp {

/// Has the thread record its own context from a signal handler while the caller waits, at most `timeoutMilliseconds`.
/// One capture runs at a time. Answers ERROR_SUCCESS, ERROR_INVALID_PARAMETER for a thread that has gone, or
/// ERROR_TIMEOUT for one that did not take the signal in time.
DWORD CaptureThreadContext(pid_t thread, CONTEXT& context, unsigned timeoutMilliseconds);

} // namespace windows::debughelp
