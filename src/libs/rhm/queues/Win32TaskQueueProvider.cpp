#include "libs/rhm/queues/Win32TaskQueueProvider.h"

#include "libs/rhm/logging/Logging.h"
#include "libs/rhm/queues/Win32ConcurrentQueue.h"
#include "libs/rhm/queues/Win32UnownedSerialQueue.h"
#include "libs/rhm/queues/WindowsTaskQueueSerial.h"
#include "platform/windows/core/Synchronization.h"

#include <cstdlib>

namespace CorvaneRHM {
namespace {

constexpr std::uint32_t kConcurrentQueueThreads = 10;

// The one main queue of the process, whichever provider asks for it. It is let go at exit by a handler registered
// once the queue has hooked the thread, so that its hook is removed before the hook list itself goes.
std::shared_ptr<TaskQueue>& mainQueueSlot()
{
    static auto* const queue = new std::shared_ptr<TaskQueue>();
    return *queue;
}

void releaseMainQueueAtExit()
{
    mainQueueSlot().reset();
}

} // namespace

std::shared_ptr<Win32TaskQueueProvider> Win32TaskQueueProvider::create()
{
    auto provider = std::make_shared<Win32TaskQueueProvider>();
    const std::lock_guard lock(provider->mutex_);
    provider->mainThreadId_ = GetCurrentThreadId();
    return provider;
}

std::shared_ptr<TaskQueue> Win32TaskQueueProvider::mainQueue()
{
    const std::lock_guard lock(mutex_);
    if (mainThreadId_ == 0)
        failAssertion("_dwMainThreadId != 0", "The main thread id has not been initialized.", __FILE__, __LINE__,
                      "mainQueue");
    // Providers share the slot, so they share its lock too.
    static std::mutex slotMutex;
    const std::lock_guard slotLock(slotMutex);
    auto& slot = mainQueueSlot();
    if (!slot) {
        slot = std::make_shared<Win32UnownedSerialQueue>(mainThreadId_);
        std::atexit(releaseMainQueueAtExit);
    }
    return slot;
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
