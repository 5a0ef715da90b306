#include "libs/rhm/queues/Win32TaskQueueProvider.h"

#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/queues/Win32ConcurrentQueue.h"
#include "libs/rhm/queues/WindowsTaskQueueSerial.h"

#include <pthread.h>

namespace CorvaneRHM {
namespace {

constexpr std::uint32_t kConcurrentQueueThreads = 10;

std::uint64_t currentThreadId()
{
    return static_cast<std::uint64_t>(pthread_self());
}

} // namespace

std::shared_ptr<Win32TaskQueueProvider> Win32TaskQueueProvider::create()
{
    auto provider = std::make_shared<Win32TaskQueueProvider>();
    const std::lock_guard lock(provider->mutex_);
    provider->mainThreadId_ = currentThreadId();
    return provider;
}

std::shared_ptr<TaskQueue> Win32TaskQueueProvider::mainQueue()
{
    const std::lock_guard lock(mutex_);
    RHM_ASSERT(mainThreadId_ != 0, "mainQueue", "The main thread id has not been initialized.");
    // Jobs for the main thread would travel as its posted messages, and this build has no message queue for it.
    RHM_ASSERT(false, "mainQueue", "The main thread has no message queue to run jobs from.");
}

std::shared_ptr<TaskQueue> Win32TaskQueueProvider::createSerialQueue(TaskQueuePriority priority)
{
    return std::make_shared<WindowsTaskQueueSerial>(priority);
}

std::shared_ptr<TaskQueue> Win32TaskQueueProvider::createConcurrentQueue(TaskQueuePriority priority)
{
    return std::make_shared<Win32ConcurrentQueue>(kConcurrentQueueThreads, static_cast<std::uint32_t>(priority));
}

std::shared_ptr<TaskQueueProvider> defaultTaskQueueProvider()
{
    static const std::shared_ptr<TaskQueueProvider> provider = Win32TaskQueueProvider::create();
    return provider;
}

std::shared_ptr<TaskQueue> defaultConcurrentQueue(TaskQueuePriority priority)
{
    return defaultTaskQueueProvider()->createConcurrentQueue(priority);
}

} // namespace CorvaneRHM
