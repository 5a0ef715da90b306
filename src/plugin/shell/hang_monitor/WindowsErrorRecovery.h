#pragma once

#include "plugin/shell/hang_monitor/api/IHangMonitor.h"

#include "platform/windows/core/Types.h"

/// What the process sends when Windows error reporting recovers it: the watched thread's stack.
namespace tessary::error_recovery {

inline constexpr DWORD kPingIntervalMilliseconds = 10000;
inline constexpr unsigned kRecoveryFrameLimit = 30;

/// The thread whose stack a recovery reports; RegisterWindowsErrorRecovery names the calling one.
void SetWatchedThread(DWORD threadId);

/// Sends the watched thread's stack now, one group per line, and nothing when it cannot be read.
void ReportMainThreadStackNow(HangType type, unsigned frameLimit);

/// The callback that error reporting runs.
DWORD RecoveryCallback(void* parameter);

} // namespace tessary::error_recovery
