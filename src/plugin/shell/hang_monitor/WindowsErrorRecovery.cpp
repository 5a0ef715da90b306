#include "plugin/shell/hang_monitor/WindowsErrorRecovery.h"

#include "plugin/shell/hang_monitor/HangMonitorSettings.h"
#include "plugin/shell/hang_monitor/HangTelemetry.h"
#include "plugin/shell/hang_monitor/ThreadStackCollectorWin.h"

#include "hostlib/diagnostics/CorvaneQTLTyWrapper.h"
#include "hostlib/diagnostics/MainThreadTimer.h"
#include "platform/windows/core/Synchronization.h"
#include "platform/windows/debughelp/ApplicationRecovery.h"

#include <atomic>

namespace tessary {
namespace error_recovery {
namespace {

std::atomic<DWORD> watchedThread = 0;

} // namespace

void SetWatchedThread(DWORD threadId)
{
    watchedThread.store(threadId);
}

void ReportMainThreadStackNow(HangType type, unsigned frameLimit)
{
    const std::string beginTime = hang_telemetry::BeginTimeText(MainThreadTimer::CurrentTimestamp());
    std::vector<std::string> lines;
    const StackTraceLogging::ThreadStackCollectorWin collector(watchedThread.load());
    if (collector.GetThreadStackFrames(lines, frameLimit))
        return;
    hang_telemetry::SendStack(type, lines, beginTime);
}

DWORD RecoveryCallback(void*)
{
    BOOL cancelled = FALSE;
    const bool inProgress = SUCCEEDED(ApplicationRecoveryInProgress(&cancelled));
    if (cancelled) {
        CorvaneQTLTyWrapper::Ty_UTLogEvent("WinErrorRecovery", "StackCollected", "No");
        return 0;
    }
    CorvaneQTLTyWrapper::Ty_UTLogEvent("WinErrorRecovery", "StackCollected", "Yes");
    ReportMainThreadStackNow(HangType::kForceQuit, kRecoveryFrameLimit);
    ApplicationRecoveryFinished(inProgress ? TRUE : FALSE);
    return 0;
}

} // namespace error_recovery

void RegisterWindowsErrorRecovery(void* parameter)
{
    if (!hang_settings::ErrorRecoveryEnabled())
        return;
    error_recovery::SetWatchedThread(GetCurrentThreadId());
    if (FAILED(RegisterApplicationRecoveryCallback(error_recovery::RecoveryCallback, parameter,
                                                   error_recovery::kPingIntervalMilliseconds, 0)))
        CorvaneQTLTyWrapper::Ty_UTLogEvent("WinForceQuit", "RegisterCallback", "Fail");
}

} // namespace tessary
