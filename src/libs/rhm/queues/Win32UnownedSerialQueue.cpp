#include "libs/rhm/queues/Win32UnownedSerialQueue.h"

#include "libs/rhm/queues/TaskDispatchGuard.h"

#include <memory>
#include <mutex>

namespace CorvaneRHM {
namespace {

/// A job on its way, owned by the message that carries it.
struct PostedJob {
    TaskQueueJob run;
};

std::mutex executeJobMessageMutex;
UINT executeJobMessage = 0;

UINT jobMessage()
{
    const std::lock_guard lock(executeJobMessageMutex);
    if (executeJobMessage == 0)
        executeJobMessage = RegisterWindowMessageW(u"rhm.executeJob");
    return executeJobMessage;
}

} // namespace

Win32UnownedSerialQueue::Win32UnownedSerialQueue(DWORD thread)
    : thread_(thread)
{
    (void)jobMessage();
    hook_ = SetWindowsHookExW(WH_GETMESSAGE, &Win32UnownedSerialQueue::hookGetMsgProcCallback, nullptr, thread_);
}

Win32UnownedSerialQueue::~Win32UnownedSerialQueue()
{
    if (hook_)
        UnhookWindowsHookEx(hook_);
}

void Win32UnownedSerialQueue::dispatch(const TaskQueueJob& job)
{
    // The job holds the queue, so that its hook outlives every message still on the way.
    auto posted = std::make_unique<PostedJob>(PostedJob{[self = shared_from_this(), job] { job(); }});
    if (PostThreadMessageW(thread_, jobMessage(), 0, reinterpret_cast<LPARAM>(posted.get())))
        (void)posted.release();
}

LRESULT Win32UnownedSerialQueue::hookGetMsgProcCallback(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == HC_ACTION && wParam == PM_REMOVE && message && message->message == jobMessage()) {
        std::unique_ptr<PostedJob> posted(reinterpret_cast<PostedJob*>(message->lParam));
        runGuarded(posted->run, "hookGetMsgProcCallback");
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace CorvaneRHM
