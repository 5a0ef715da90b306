#pragma once

#include "platform/display/clock/Clock.h"
#include "platform/windows/core/ThreadMessages.h"
#include "platform/windows/core/detail/Doorbell.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace windows::detail {

/// Guards every thread's queue, the table of windows and the events. Nobody holds it while a procedure runs.
std::mutex& QueueLock();

class ThreadQueue;

/// A message that one thread sends to a window of another, and the answer it waits for.
struct SentMessage {
    HWND window = nullptr;
    UINT message = WM_NULL;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
    bool done = false;
    bool abandoned = false; ///< The sender stopped waiting.
    std::shared_ptr<ThreadQueue> sender;
};

struct Timer {
    HWND window = nullptr;
    UINT_PTR id = 0;
    display::Clock::duration interval{};
    display::Clock::time_point due;
    TIMERPROC procedure = nullptr;
};

/// The messages of one thread. Its fields belong to QueueLock().
class ThreadQueue {
public:
    explicit ThreadQueue(DWORD thread)
        : thread_(thread)
    {
    }

    [[nodiscard]] DWORD Thread() const { return thread_; }
    [[nodiscard]] const Doorbell& Bell() const { return doorbell_; }

    std::deque<std::shared_ptr<SentMessage>> sent;
    std::deque<MSG> posted;
    std::deque<MSG> input;
    std::optional<int> quit;
    std::vector<Timer> timers;
    bool closed = false; ///< The thread has ended.

private:
    DWORD thread_;
    Doorbell doorbell_;
};

/// The calling thread's queue, made on first use.
ThreadQueue& CurrentQueue();
std::shared_ptr<ThreadQueue> CurrentQueueShared();
/// Null if the thread has no queue.
std::shared_ptr<ThreadQueue> QueueOf(DWORD thread);
/// Whether the calling thread is the one that reads the display.
bool IsMainThread();

/// Rings every thread that waits on events. The caller holds QueueLock().
void WakeEventWaiters();
/// While it lives, SetEvent wakes the calling thread. The caller holds QueueLock() to make it and to end it.
class EventWaiter {
public:
    explicit EventWaiter(ThreadQueue& queue);
    ~EventWaiter();
    EventWaiter(const EventWaiter&) = delete;
    EventWaiter& operator=(const EventWaiter&) = delete;

private:
    ThreadQueue& queue_;
};

/// Whether one of the handles is signalled; consumes it and answers its index.
/// The caller holds QueueLock(). WAIT_FAILED for a handle that is not an event.
DWORD TakeSignalled(DWORD count, const HANDLE* handles, bool all);

/// Sleeps until the descriptors or the doorbell stir, or `timeout` of real time passes (none: for ever).
void Sleep(const ThreadQueue& queue, std::optional<display::Clock::duration> timeout, int otherDescriptor = -1);

DWORD NowMilliseconds();

/// A message for the queue, stamped with the time and, where windows are loaded, the mouse position.
MSG MakeMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
/// Queues a posted message for the thread and wakes it; false if the thread has no queue.
bool PostToThread(DWORD thread, const MSG& message);

/// Lets WH_GETMESSAGE hooks see, and change, a message that was found.
void CallGetMessageHooks(MSG& message, UINT remove);

} // namespace windows::detail
