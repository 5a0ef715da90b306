#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>

namespace js {

class Context;
class ScriptError;

/// A thread that runs scripts, one task at a time: tasks that other threads post, in the order they were posted,
/// and the timers that its scripts set (`setTimeout`, `setInterval`, `clearTimeout`, `clearInterval`, on the
/// machine's clock). A script that throws, from a task or a timer, goes to the error handler; one that runs past
/// the execution limit is stopped by the engine. Destroying the thread drops what has not run yet, and waits for what
/// runs only so long: a script that the limit has not stopped by then is left to end on its own, and nothing of it
/// reaches this object after.
class ScriptThread {
public:
    using Task = std::function<void()>;
    using ErrorHandler = std::function<void(const ScriptError& error)>;

    static constexpr std::chrono::milliseconds kDefaultExecutionLimit{5000};
    /// How much longer than the execution limit destroying the thread waits for a script that runs.
    static constexpr std::chrono::milliseconds kStopGrace{1000};

    explicit ScriptThread(std::string name, std::chrono::milliseconds executionLimit = kDefaultExecutionLimit);
    ~ScriptThread();

    ScriptThread(const ScriptThread&) = delete;
    ScriptThread& operator=(const ScriptThread&) = delete;

    [[nodiscard]] const std::string& Name() const;
    /// The script thread that is calling, or null.
    [[nodiscard]] static ScriptThread* Current();
    [[nodiscard]] bool IsCurrent() const { return Current() == this; }

    /// Any thread. Returns at once; a task posted after the thread has stopped is dropped.
    void Post(Task task);
    /// Posts to this thread for as long as the thread lives, and drops the task after; any thread, and it may
    /// outlive the thread.
    [[nodiscard]] std::function<void(Task)> Poster() const;
    /// Runs `function` on this thread and hands back its result or what it threw; at once when called on it.
    template <typename Function>
    auto Call(Function function) -> std::future<std::invoke_result_t<Function&>>;
    /// Hands a call to the interface's main thread.
    static void PostToMain(std::function<void()> call);

    /// A context whose scripts run here, with the timers and the execution limit. On this thread only.
    [[nodiscard]] std::shared_ptr<Context> MakeContext(std::string name);
    /// Any thread. Without one, errors go to the "js" trace channel.
    void SetErrorHandler(ErrorHandler handler);
    /// Passes a script's error to the handler. On this thread.
    void ReportError(const ScriptError& error);

    /// Timers waiting to fire; on this thread.
    [[nodiscard]] std::size_t PendingTimers() const;
    /// Whether a task posted to any script thread has yet to run to its end; any thread. The scripts work on the
    /// machine's clock, so one that waits for them under virtual time waits for this rather than for time to pass.
    [[nodiscard]] static bool AnyAtWork();

private:
    /// What the thread runs on, shared with it, so that a thread left running past its object finds it still there.
    struct Core;

    std::shared_ptr<Core> core_;
    std::jthread thread_;
};

template <typename Function>
auto ScriptThread::Call(Function function) -> std::future<std::invoke_result_t<Function&>>
{
    using Result = std::invoke_result_t<Function&>;
    auto promise = std::make_shared<std::promise<Result>>();
    auto future = promise->get_future();
    auto run = [promise, function = std::move(function)]() mutable {
        try {
            if constexpr (std::is_void_v<Result>) {
                function();
                promise->set_value();
            } else {
                promise->set_value(function());
            }
        } catch (...) {
            promise->set_exception(std::current_exception());
        }
    };
    if (IsCurrent())
        run();
    else
        Post(std::move(run));
    return future;
}

} // namespace js
