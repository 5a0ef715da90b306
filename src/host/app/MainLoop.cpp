#include "host/app/MainLoop.h"

#include "hostlib/commands/IHostWorkQueue.h"
#include "hostlib/session/ISession.h"
#include "platform/windows/messages/IdleWork.h"
#include "platform/windows/messages/Messages.h"

#include <algorithm>

namespace {

thread_local bool waitingForTime = false;

/// False when WM_QUIT came; `keepQuit` leaves it for the loop that waits for it.
bool DispatchAvailable(MSG& message, bool keepQuit)
{
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            if (keepQuit)
                PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

/// Answers how long the loop may sleep before a task is due.
DWORD RunIdleTasks()
{
    return windows::IdleWork::Run(windows::IsMessageWaiting);
}

/// Runs the commands scheduled so far, as the application's own loop does between events, so that a wait of the
/// driver's runs them as the user's program would. Lazy notifications go out as each command ends.
void RunScheduledCommands(IHostWorkQueue* work)
{
    if (!work)
        return;
    while (!work->ProcessSecondary()) { }
}

void WaitForMessages(DWORD milliseconds)
{
    MsgWaitForMultipleObjects(0, nullptr, FALSE, milliseconds, QS_ALLINPUT);
}

} // namespace

int MainLoop::Run()
{
    MSG message{};
    const auto work = FromSession<IHostWorkQueue>();
    while (DispatchAvailable(message, false)) {
        RunScheduledCommands(work.get());
        WaitForMessages(RunIdleTasks());
    }
    return static_cast<int>(message.wParam);
}

void MainLoop::RunFor(display::Clock::duration time)
{
    using display::Clock;
    const auto end = Clock::now() + time;
    const bool outer = waitingForTime;
    MSG message{};
    const auto work = FromSession<IHostWorkQueue>();
    for (;;) {
        // What is dispatched here may start a loop of its own, which is not this wait.
        waitingForTime = false;
        if (!DispatchAvailable(message, true))
            break;
        RunScheduledCommands(work.get());
        const DWORD due = RunIdleTasks();
        const auto now = Clock::now();
        if (now >= end)
            break;
        const auto left = static_cast<DWORD>(std::chrono::ceil<Clock::duration>(end - now).count());
        waitingForTime = true;
        WaitForMessages(std::min(left, due));
    }
    waitingForTime = outer;
}

bool MainLoop::IsWaitingForTime()
{
    return waitingForTime;
}
