#pragma once

#include "libs/rhm/queues/TaskQueue.h"
#include "platform/windows/core/Types.h"

#include <mutex>

/// Hands out the three kinds of queue. It records the thread that made it as the main thread.

namespace CorvaneRHM {

class Win32TaskQueueProvider : public TaskQueueProvider {
public:
    static std::shared_ptr<Win32TaskQueueProvider> create();

    std::shared_ptr<TaskQueue> mainQueue() override;
    std::shared_ptr<TaskQueue> createSerialQueue(TaskQueuePriority priority) override;
    std::shared_ptr<TaskQueue> createConcurrentQueue(TaskQueuePriority priority) override;

private:
    std::mutex mutex_;
    DWORD mainThreadId_ = 0;
};

} // namespace CorvaneRHM
