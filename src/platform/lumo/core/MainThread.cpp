/*
 * Keeps one registered loop and passes calls to it from other threads. Calls made while there is
 * no loop queue up in waitingCalls, and registering a loop posts them in their order. One mutex
 * guards the loop and the queue together, so a call goes to exactly one of them.
 */
#include "platform/lumo/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace lumocore::threads {
namespace {

struct WaitingCall {
    std::function<void()> call;
    unsigned delayMilliseconds;
};

std::atomic<std::thread::id> mainThread = std::this_thread::get_id();
std::mutex mutex;
std::shared_ptr<AsyncEventLoopAdaptor> mainLoop;
std::vector<WaitingCall> waitingCalls;

} // namespace

void RegisterMainThread(std::shared_ptr<AsyncEventLoopAdaptor> loop)
{
    const std::lock_guard lock(mutex);
    // Set for a null loop as well, so the thread that ends the registration counts as the main one
    // afterwards.
    mainThread = std::this_thread::get_id();
    mainLoop.swap(loop); // The old loop dies outside the lock: what its calls hold may post again.
    if (!mainLoop)
        return;
    // Posted under the lock, so a call from another thread cannot slip in ahead of those that
    // waited.
    for (auto& waiting : std::exchange(waitingCalls, {}))
        mainLoop->Post(std::move(waiting.call), waiting.delayMilliseconds);
}

std::shared_ptr<AsyncEventLoopAdaptor> GetRegisteredMainThread()
{
    const std::lock_guard lock(mutex);
    return mainLoop;
}

bool CurrentThreadIsMainThread()
{
    return std::this_thread::get_id() == mainThread;
}

void AsyncCallFromMainThread(std::function<void()> call, unsigned delayMilliseconds)
{
    const std::lock_guard lock(mutex);
    if (mainLoop)
        mainLoop->Post(std::move(call), delayMilliseconds);
    else
        waitingCalls.push_back({std::move(call), delayMilliseconds});
}

void DiscardWaitingCalls()
{
    std::vector<WaitingCall> dropped;
    {
        const std::lock_guard lock(mutex);
        dropped.swap(waitingCalls);
    }
    // Outside the lock: what the calls hold may post again, and that is dropped too.
    dropped.clear();
    const std::lock_guard lock(mutex);
    waitingCalls.clear();
}

} // namespace lumocore::threads

namespace lumocore::utility {

void DeleteOnMainThreadRefCountedObject::Destroy() const
{
    // On the main thread the object is gone when this returns; elsewhere it lives on until the
    // loop runs the call.
    if (threads::CurrentThreadIsMainThread())
        delete this;
    else
        threads::AsyncCallFromMainThread([this] { delete this; });
}

} // namespace lumocore::utility
