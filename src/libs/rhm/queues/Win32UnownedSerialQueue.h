#pragma once

#include "libs/rhm/queues/TaskQueue.h"
#include "platform/windows/core/Hooks.h"

/// A queue whose jobs run one after another on a thread it does not own, the main thread: each job is posted to that
/// thread as a registered message and runs from a message hook when the thread takes the message off its queue, in
/// whatever message loop it is in. Only one such queue may be bound to a thread.

namespace CorvaneRHM {

class Win32UnownedSerialQueue : public TaskQueue, public std::enable_shared_from_this<Win32UnownedSerialQueue> {
public:
    explicit Win32UnownedSerialQueue(DWORD thread);
    ~Win32UnownedSerialQueue() override;

    Win32UnownedSerialQueue(const Win32UnownedSerialQueue&) = delete;
    Win32UnownedSerialQueue& operator=(const Win32UnownedSerialQueue&) = delete;

    /// A job that cannot be posted (the thread has no message queue) is dropped.
    void dispatch(const TaskQueueJob& job) override;

    static LRESULT hookGetMsgProcCallback(int code, WPARAM wParam, LPARAM lParam);

private:
    DWORD thread_;
    HHOOK hook_ = nullptr;
};

} // namespace CorvaneRHM
