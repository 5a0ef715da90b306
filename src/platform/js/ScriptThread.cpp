#include "platform/js/ScriptThread.h"

#include "platform/js/Context.h"
#include "platform/js/NativeFunction.h"
#include "platform/js/ScriptError.h"
#include "platform/js/TimerQueue.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/core/Trace.h"

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace js {
namespace {

/// A delay as the timer functions take it: a number of milliseconds; anything else, or less than nothing, is none.
std::chrono::milliseconds DelayOf(const Value& delay)
{
    const double milliseconds = delay.IsUndefined() ? 0 : delay.ToNumber();
    if (!std::isfinite(milliseconds) || milliseconds <= 0)
        return std::chrono::milliseconds(0);
    constexpr double kLongest = 24.0 * 24 * 3600 * 1000; // Far enough away to mean never, short of overflow.
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::min(milliseconds, kLongest)));
}

/// Tasks posted to any script thread that have not run to their end, nor been dropped.
std::atomic<std::size_t> tasksAtWork{0};

} // namespace

struct ScriptThread::Core {
    Core(std::string name, std::chrono::milliseconds executionLimit, ScriptThread* owner)
        : name(std::move(name))
        , executionLimit(executionLimit)
        , owner(owner)
    {
    }

    void Loop(const std::stop_token& stop);
    [[nodiscard]] Task NextTask(const std::stop_token& stop);
    void RunTask(Task& task);
    void FireDueTimers();
    void ReportError(const ScriptError& error);
    void InstallTimers(const std::shared_ptr<Context>& context);
    void Drain();
    /// True once the loop has ended within the time; any thread but this one.
    [[nodiscard]] bool WaitUntilEnded(std::chrono::milliseconds patience);

    /// The tasks waiting for the thread, shared with its posters.
    struct Queue {
        void Post(Task task);

        std::mutex mutex;
        std::condition_variable_any wake;
        std::deque<Task> tasks;
        bool stopped = false;
    };

    const std::string name;
    const std::chrono::milliseconds executionLimit;
    /// The object that made the thread, until it goes.
    std::atomic<ScriptThread*> owner;
    TimerQueue timers;
    std::shared_ptr<Queue> queue = std::make_shared<Queue>();
    std::mutex handlerMutex;
    ErrorHandler handler;
    std::mutex endMutex;
    std::condition_variable endWake;
    bool ended = false;

    /// The core of the script thread that is calling, or null.
    static thread_local Core* current;
};

thread_local ScriptThread::Core* ScriptThread::Core::current = nullptr;

ScriptThread::ScriptThread(std::string name, std::chrono::milliseconds executionLimit)
    : core_(std::make_shared<Core>(std::move(name), executionLimit, this))
    , thread_([core = core_](const std::stop_token& stop) { core->Loop(stop); })
{
}

ScriptThread::~ScriptThread()
{
    core_->owner = nullptr;
    thread_.request_stop();
    // The engine stops a script at the execution limit; a thread still busy after that and the grace, in a call out
    // of the script that does not return, is not waited for: quitting must not hang on it.
    if (core_->WaitUntilEnded(core_->executionLimit + kStopGrace)) {
        thread_.join();
        return;
    }
    lumocore::debug::Trace(1, "js", core_->name + ": a script still runs; its thread is left to end by itself");
    thread_.detach();
}

const std::string& ScriptThread::Name() const
{
    return core_->name;
}

ScriptThread* ScriptThread::Current()
{
    return Core::current ? Core::current->owner.load() : nullptr;
}

void ScriptThread::Core::Queue::Post(Task task)
{
    {
        const std::lock_guard lock(mutex);
        if (stopped)
            return;
        tasks.push_back(std::move(task));
        ++tasksAtWork;
    }
    wake.notify_one();
}

void ScriptThread::Post(Task task)
{
    core_->queue->Post(std::move(task));
}

std::function<void(ScriptThread::Task)> ScriptThread::Poster() const
{
    return [queue = core_->queue](Task task) { queue->Post(std::move(task)); };
}

void ScriptThread::PostToMain(std::function<void()> call)
{
    lumocore::threads::AsyncCallFromMainThread(std::move(call));
}

void ScriptThread::SetErrorHandler(ErrorHandler handler)
{
    const std::lock_guard lock(core_->handlerMutex);
    core_->handler = std::move(handler);
}

void ScriptThread::ReportError(const ScriptError& error)
{
    core_->ReportError(error);
}

void ScriptThread::Core::ReportError(const ScriptError& error)
{
    ErrorHandler reporter;
    {
        const std::lock_guard lock(handlerMutex);
        reporter = handler;
    }
    if (reporter)
        reporter(error);
    else
        lumocore::debug::Trace(1, "js", name + ": " + error.what());
}

std::size_t ScriptThread::PendingTimers() const
{
    return core_->timers.Size();
}

bool ScriptThread::AnyAtWork()
{
    return tasksAtWork.load() > 0;
}

void ScriptThread::Core::Loop(const std::stop_token& stop)
{
    current = this;
    while (!stop.stop_requested()) {
        if (Task task = NextTask(stop)) {
            RunTask(task);
            --tasksAtWork;
        }
        FireDueTimers();
    }
    Drain();
    current = nullptr;
    {
        const std::lock_guard lock(endMutex);
        ended = true;
    }
    endWake.notify_all();
}

bool ScriptThread::Core::WaitUntilEnded(std::chrono::milliseconds patience)
{
    std::unique_lock lock(endMutex);
    return endWake.wait_for(lock, patience, [this] { return ended; });
}

ScriptThread::Task ScriptThread::Core::NextTask(const std::stop_token& stop)
{
    std::unique_lock lock(queue->mutex);
    const auto ready = [this] { return !queue->tasks.empty(); };
    if (const auto due = timers.NextDue())
        queue->wake.wait_until(lock, stop, *due, ready);
    else
        queue->wake.wait(lock, stop, ready);
    if (queue->tasks.empty() || stop.stop_requested())
        return {};
    Task task = std::move(queue->tasks.front());
    queue->tasks.pop_front();
    return task;
}

void ScriptThread::Core::RunTask(Task& task)
{
    try {
        task();
    } catch (const ScriptError& error) {
        ReportError(error);
    } catch (const std::exception& error) {
        ReportError(ScriptError(error.what()));
    }
    // What the task captured goes here, on this thread.
    task = {};
}

void ScriptThread::Core::FireDueTimers()
{
    // Only those due now: a timer that sets a timer of no delay waits for the next round.
    const auto now = TimerQueue::Clock::now();
    std::vector<TimerQueue::Timer> due;
    while (auto timer = timers.TakeDue(now))
        due.push_back(std::move(*timer));
    for (TimerQueue::Timer& timer : due) {
        if (timer.context.expired()) {
            timers.Cancel(timer.id);
            continue;
        }
        try {
            timer.function.Call(timer.arguments);
        } catch (const ScriptError& error) {
            ReportError(error);
        }
    }
}

void ScriptThread::Core::Drain()
{
    std::deque<Task> dropped;
    {
        const std::lock_guard lock(queue->mutex);
        queue->stopped = true;
        dropped.swap(queue->tasks);
    }
    // What the dropped tasks captured goes here too, on this thread.
    tasksAtWork -= dropped.size();
    dropped.clear();
    timers.Clear();
}

std::shared_ptr<Context> ScriptThread::MakeContext(std::string name)
{
    if (!IsCurrent())
        throw std::logic_error("A script context of " + core_->name + " is made on its own thread");
    auto context = std::make_shared<Context>(std::move(name));
    context->SetExecutionLimit(core_->executionLimit);
    core_->InstallTimers(context);
    return context;
}

// The timer functions hold the core by address only: they do their work on its own thread, while the thread keeps it.
void ScriptThread::Core::InstallTimers(const std::shared_ptr<Context>& context)
{
    const JSContextRef ref = context->Get();
    const Value global = context->Global();
    const std::weak_ptr<Context> weak = context;
    const auto setter = [this, weak](bool repeat) {
        return [this, weak, repeat](const CallInfo& call) {
            if (current != this)
                throw ScriptError("Timers are set on the script's own thread");
            const Value function = call.Argument(0);
            if (!function.IsFunction())
                throw ScriptError(std::string(repeat ? "setInterval" : "setTimeout") + " takes a function",
                                  "TypeError");
            TimerQueue::Timer timer;
            timer.interval = repeat ? std::max(DelayOf(call.Argument(1)), std::chrono::milliseconds(1))
                                    : std::chrono::milliseconds(0);
            timer.due = TimerQueue::Clock::now() + DelayOf(call.Argument(1));
            timer.function = function;
            if (call.arguments.size() > 2)
                timer.arguments.assign(call.arguments.begin() + 2, call.arguments.end());
            timer.context = weak;
            return Value::Number(call.context, timers.Add(std::move(timer)));
        };
    };
    const auto clearer = [this](const CallInfo& call) {
        if (current != this)
            return Value();
        const double id = call.Argument(0).ToNumber();
        if (std::isfinite(id) && id >= 1 && id <= INT32_MAX)
            timers.Cancel(static_cast<int>(id));
        return Value();
    };
    global.SetProperty("setTimeout", MakeFunction(ref, "setTimeout", setter(false)));
    global.SetProperty("setInterval", MakeFunction(ref, "setInterval", setter(true)));
    global.SetProperty("clearTimeout", MakeFunction(ref, "clearTimeout", clearer));
    global.SetProperty("clearInterval", MakeFunction(ref, "clearInterval", clearer));
}

} // namespace js
