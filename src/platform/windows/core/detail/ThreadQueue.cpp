/*
 * Gives each thread that asks for one a message queue, lets other threads find it by thread id,
 * and puts the owner to sleep until something arrives. The thread's own thread_local holder owns
 * the queue, and a shared table maps the id to it. A poster looks up the queue and adds to it
 * under QueueLock(), then rings its doorbell, which ends the owner's poll(). When the thread ends,
 * the holder takes the queue out of the table and releases the senders that still wait.
 */
#include "platform/windows/core/detail/ThreadQueue.h"

#include "platform/windows/core/Synchronization.h"
#include "platform/windows/core/detail/Windowing.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace windows::detail {
namespace {

// The entries are weak, so the table keeps no queue alive after its thread. Look them up and
// change them under QueueLock().
std::map<DWORD, std::weak_ptr<ThreadQueue>>& Queues()
{
    static std::map<DWORD, std::weak_ptr<ThreadQueue>> queues;
    return queues;
}

std::vector<ThreadQueue*>& EventWaiters()
{
    static std::vector<ThreadQueue*> waiters;
    return waiters;
}

/// Ends the queue with its thread: whoever still waits for an answer from it gets none.
class QueueHolder {
public:
    ~QueueHolder()
    {
        if (!queue)
            return;
        // Called before QueueLock() is taken: the mutex is not recursive, so the callback could
        // not lock it otherwise.
        if (const auto* windowing = CurrentWindowing(); windowing && windowing->threadEnded)
            windowing->threadEnded(queue->Thread());
        const std::lock_guard lock(QueueLock());
        queue->closed = true;
        Queues().erase(queue->Thread());
        // Each sender sleeps on its own doorbell, so marking its message done is not enough: the
        // ring makes it look.
        for (const auto& sent : queue->sent) {
            sent->done = true;
            if (sent->sender)
                sent->sender->Bell().Ring();
        }
        queue->sent.clear();
    }

    std::shared_ptr<ThreadQueue> queue;
};

thread_local QueueHolder currentQueue;

} // namespace

std::mutex& QueueLock()
{
    static std::mutex lock;
    return lock;
}

std::shared_ptr<ThreadQueue> CurrentQueueShared()
{
    if (!currentQueue.queue) {
        auto queue = std::make_shared<ThreadQueue>(GetCurrentThreadId());
        const std::lock_guard lock(QueueLock());
        Queues()[queue->Thread()] = queue;
        currentQueue.queue = std::move(queue);
    }
    return currentQueue.queue;
}

ThreadQueue& CurrentQueue()
{
    return *CurrentQueueShared();
}

std::shared_ptr<ThreadQueue> QueueOf(DWORD thread)
{
    const auto found = Queues().find(thread);
    return found == Queues().end() ? nullptr : found->second.lock();
}

bool IsMainThread()
{
    return GetCurrentThreadId() == GetCurrentProcessId();
}

void WakeEventWaiters()
{
    for (auto* waiter : EventWaiters())
        waiter->Bell().Ring();
}

EventWaiter::EventWaiter(ThreadQueue& queue)
    : queue_(queue)
{
    EventWaiters().push_back(&queue_);
}

EventWaiter::~EventWaiter()
{
    auto& waiters = EventWaiters();
    // Takes out one entry only, so another waiter on the same queue keeps its own. The
    // constructor's push ensures that there is one to find.
    waiters.erase(std::find(waiters.begin(), waiters.end(), &queue_));
}

void Sleep(const ThreadQueue& queue, std::optional<display::Clock::duration> timeout, int otherDescriptor)
{
    pollfd descriptors[2] = {{queue.Bell().Descriptor(), POLLIN, 0}, {otherDescriptor, POLLIN, 0}};
    // A negative timeout becomes 0, which polls without sleeping; passed on as it is, it could
    // mean for ever, as -1 does for no timeout.
    const int milliseconds =
        timeout ? static_cast<int>(std::clamp<display::Clock::rep>(timeout->count(), 0, 1 << 30)) : -1;
    poll(descriptors, otherDescriptor < 0 ? 1 : 2, milliseconds);
    // Silenced only after the poll, so a ring from before the sleep ends it at once. The return
    // does not tell what happened, so the caller must look at its queue again.
    queue.Bell().Silence();
}

DWORD NowMilliseconds()
{
    return static_cast<DWORD>(display::Clock::now().time_since_epoch().count());
}

MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    POINT cursor;
    if (const auto* windowing = CurrentWindowing(); windowing && windowing->cursor)
        cursor = windowing->cursor();
    return MSG{window, message, wParam, lParam, NowMilliseconds(), cursor};
}

bool PostToThread(DWORD thread, const MSG& message)
{
    // Held from the lookup to the push, so the thread cannot close its queue in between.
    const std::lock_guard lock(QueueLock());
    const auto queue = QueueOf(thread);
    if (!queue)
        return false;
    queue->posted.push_back(message);
    queue->Bell().Ring();
    return true;
}

} // namespace windows::detail
