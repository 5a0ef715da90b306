#pragma once

#include "platform/lumo/core/RefCounted.h"

#include <functional>
#include <memory>

/// Hands work from any thread to the one that runs the interface.
namespace lumocore::threads {

/// An event loop, as other threads see it.
class AsyncEventLoopAdaptor {
public:
    virtual ~AsyncEventLoopAdaptor() = default;

    /// Returns at once. Calls without a delay run in the order in which they were posted.
    virtual void Post(std::function<void()> call, unsigned delayMilliseconds = 0) = 0;
};

/// Makes the calling thread the main one, and passes to its loop the calls that have waited for one. The node manager
/// does this. Null ends the registration.
void RegisterMainThread(std::shared_ptr<AsyncEventLoopAdaptor> loop);
[[nodiscard]] std::shared_ptr<AsyncEventLoopAdaptor> GetRegisteredMainThread();

/// Until one is registered, the main thread is the one that loaded the framework.
[[nodiscard]] bool CurrentThreadIsMainThread();

/// Runs the call later, even when this is the main thread.
void AsyncCallFromMainThread(std::function<void()> call, unsigned delayMilliseconds = 0);
/// Drops the calls that wait for a loop, as the program does before it unloads the module whose code they hold: posted
/// after the loop has gone, they would never run, and would be destroyed only after the module's code had gone.
void DiscardWaitingCalls();

} // namespace lumocore::threads

namespace lumocore::utility {

/// A counted object that dies on the main thread, whichever thread lets go of it last.
class DeleteOnMainThreadRefCountedObject : public RefCountedObject {
protected:
    void Destroy() const override;
};

} // namespace lumocore::utility
