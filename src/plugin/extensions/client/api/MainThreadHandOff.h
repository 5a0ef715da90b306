#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>

/// How a host function, called on a script's thread, hands work to the main thread and waits for the answer without
/// outliving the application.
namespace zekclient {

/// How long one wait lasts before the waiter looks whether the application is quitting.
inline constexpr std::chrono::milliseconds kWaitStep{200};

/// Hands the closure to the main thread's loop and returns at once. The closure keeps copies or shared ownership of
/// all it uses. Once the application quits and its loop is gone, the closure is dropped.
void PostToMainThread(std::function<void()> closure);

/// True when the application has begun to quit or its event loop has finished.
[[nodiscard]] bool AppIsQuitting();

/// The value that the promise is given, waited for in steps of `kWaitStep`; a value-initialised T when the
/// application quits first, or when the promise is let go unset, as a closure is that the quitting application
/// drops. The shared promise is let go on every path; whoever else holds it may still set it.
template <typename T>
T WaitFutureWhileAppAlive(std::shared_ptr<std::promise<T>> promise)
{
    auto future = promise->get_future();
    promise.reset();
    while (future.wait_for(kWaitStep) != std::future_status::ready) {
        if (AppIsQuitting())
            return T{};
    }
    try {
        return future.get();
    } catch (const std::future_error&) {
        return T{};
    }
}

[[nodiscard]] std::string WaitStringFutureWhileAppAlive(std::shared_ptr<std::promise<std::string>> promise);

/// Builds T on the main thread and waits for it: posts a closure that runs `build` and sets the value (a
/// value-initialised T when `build` throws), then waits while the application lives. Called on the main thread
/// itself, which could not run the closure while it waits, it runs `build` at once.
template <typename T>
T PostAndWaitOnMainThread(std::function<T()> build);

[[nodiscard]] bool OnMainThread();

template <typename T>
T PostAndWaitOnMainThread(std::function<T()> build)
{
    const auto run = [](const std::function<T()>& body) {
        try {
            return body();
        } catch (...) {
            // Whatever the build throws, the waiter gets an answer rather than waiting until the application quits.
            return T{};
        }
    };
    if (OnMainThread())
        return run(build);
    auto promise = std::make_shared<std::promise<T>>();
    PostToMainThread([promise, build = std::move(build), run] { promise->set_value(run(build)); });
    return WaitFutureWhileAppAlive(std::move(promise));
}

} // namespace zekclient
