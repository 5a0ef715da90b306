#include "platform/js/ScriptThread.h"

#include "platform/js/Context.h"
#include "platform/js/NativeFunction.h"
#include "platform/js/ScriptError.h"
#include "platform/js/TimerQueue.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/lumo/core/Trace.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace js {
namespace {

thread_local ScriptThread* currentThread = nullptr;

/// A delay as the timer functions take it: a number of milliseconds; anything else, or less than nothing, is none.
std::chrono::milliseconds DelayOf(const Value& delay)
{
    const double milliseconds = delay.IsUndefined() ? 0 : delay.ToNumber();
    if (!std::isfinite(milliseconds) || milliseconds <= 0)
        return std::chrono::milliseconds(0);
    constexpr double kLongest = 24.0 * 24 * 3600 * 1000; // Far enough away to mean never, short of overflow.
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::min(milliseconds, kLongest)));
}

} // namespace

ScriptThread::ScriptThread(std::string name, std::chrono::milliseconds executionLimit)
    : name_(std::move(name))
    , executionLimit_(executionLimit)
    , timers_(std::make_unique<TimerQueue>())
    , thread_([this](const std::stop_token& stop) { Loop(stop); })
{
}

ScriptThread::~ScriptThread()
{
    thread_.request_stop();
    thread_.join();
}

ScriptThread* ScriptThread::Current()
{
    return currentThread;
}

void ScriptThread::Queue::Post(Task task)
{
    {
        const std::lock_guard lock(mutex);
        if (stopped)
            return;
        tasks.push_back(std::move(task));
    }
    wake.notify_one();
}

void ScriptThread::Post(Task task)
{
    queue_->Post(std::move(task));
}

std::function<void(ScriptThread::Task)> ScriptThread::Poster() const
{
    return [queue = queue_](Task task) { queue->Post(std::move(task)); };
}

void ScriptThread::PostToMain(std::function<void()> call)
{
    lumocore::threads::AsyncCallFromMainThread(std::move(call));
}

void ScriptThread::SetErrorHandler(ErrorHandler handler)
{
    const std::lock_guard lock(handlerMutex_);
    handler_ = std::move(handler);
}

void ScriptThread::ReportError(const ScriptError& error)
{
    ErrorHandler handler;
    {
        const std::lock_guard lock(handlerMutex_);
        handler = handler_;
    }
    if (handler)
        handler(error);
    else
        lumocore::debug::Trace(1, "js", name_ + ": " + error.what());
}

std::size_t ScriptThread::PendingTimers() const
{
    return timers_->Size();
}

void ScriptThread::Loop(const std::stop_token& stop)
{
    currentThread = this;
    while (!stop.stop_requested()) {
        if (Task task = NextTask(stop))
            RunTask(task);
        FireDueTimers();
    }
    Drain();
    currentThread = nullptr;
}

ScriptThread::Task ScriptThread::NextTask(const std::stop_token& stop)
{
    Queue& queue = *queue_;
    std::unique_lock lock(queue.mutex);
    const auto ready = [&queue] { return !queue.tasks.empty(); };
    if (const auto due = timers_->NextDue())
        queue.wake.wait_until(lock, stop, *due, ready);
    else
        queue.wake.wait(lock, stop, ready);
    if (queue.tasks.empty() || stop.stop_requested())
        return {};
    Task task = std::move(queue.tasks.front());
    queue.tasks.pop_front();
    return task;
}

void ScriptThread::RunTask(Task& task)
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

void ScriptThread::FireDueTimers()
{
    // Only those due now: a timer that sets a timer of no delay waits for the next round.
    const auto now = TimerQueue::Clock::now();
    std::vector<TimerQueue::Timer> due;
    while (auto timer = timers_->TakeDue(now))
        due.push_back(std::move(*timer));
    for (TimerQueue::Timer& timer : due) {
        if (timer.context.expired()) {
            timers_->Cancel(timer.id);
            continue;
        }
        try {
            timer.function.Call(timer.arguments);
        } catch (const ScriptError& error) {
            ReportError(error);
        }
    }
}

void ScriptThread::Drain()
{
    std::deque<Task> dropped;
    {
        const std::lock_guard lock(queue_->mutex);
        queue_->stopped = true;
        dropped.swap(queue_->tasks);
    }
    dropped.clear();
    timers_->Clear();
}

std::shared_ptr<Context> ScriptThread::MakeContext(std::string name)
{
    if (!IsCurrent())
        throw std::logic_error("A script context of " + name_ + " is made on its own thread");
    auto context = std::make_shared<Context>(std::move(name));
    context->SetExecutionLimit(executionLimit_);
    InstallTimers(context);
    return context;
}

void ScriptThread::InstallTimers(const std::shared_ptr<Context>& context)
{
    const JSContextRef ref = context->Get();
    const Value global = context->Global();
    const std::weak_ptr<Context> weak = context;
    const auto setter = [this, weak](bool repeat) {
        return [this, weak, repeat](const CallInfo& call) {
            if (Current() != this)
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
            return Value::Number(call.context, timers_->Add(std::move(timer)));
        };
    };
    const auto clearer = [this](const CallInfo& call) {
        if (Current() != this)
            return Value();
        const double id = call.Argument(0).ToNumber();
        if (std::isfinite(id) && id >= 1 && id <= INT32_MAX)
            timers_->Cancel(static_cast<int>(id));
        return Value();
    };
    global.SetProperty("setTimeout", MakeFunction(ref, "setTimeout", setter(false)));
    global.SetProperty("setInterval", MakeFunction(ref, "setInterval", setter(true)));
    global.SetProperty("clearTimeout", MakeFunction(ref, "clearTimeout", clearer));
    global.SetProperty("clearInterval", MakeFunction(ref, "clearInterval", clearer));
}

} // namespace js
