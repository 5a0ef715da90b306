/*
 * Drives a script thread from the main thread and checks task order, timers, error reports, the
 * execution limit, promises and the end of the thread. In the fixture's tests, scripts run on
 * `thread_` and call `report`, which posts its text to the main loop and so into `reports_`;
 * errors take another path, through the error handler into `errors_`. A test starts its scripts,
 * runs the main loop until the counts it expects are reached, then compares the texts. The
 * lifetime tests use no fixture: they make their own threads and steer them with atomics or a
 * promise.
 */
#include "platform/js/ScriptThread.h"

#include "platform/js/Context.h"
#include "platform/js/Deferred.h"
#include "platform/js/NativeFunction.h"
#include "platform/js/ScriptError.h"
#include "platform/lumo/core/MainThread.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using js::Context;
using js::ScriptError;
using js::ScriptThread;
using js::Value;
using namespace std::chrono_literals;

/// A script thread with one context, whose scripts report through `report(text)` to the main loop.
class ScriptThreadTest : public MainLoopTest {
protected:
    ScriptThreadTest()
    {
        thread_.SetErrorHandler([this](const ScriptError& error) {
            {
                // The block ends the lock before the post, so a main loop that wakes at once and
                // calls `Errors()` does not have to wait for it.
                const std::lock_guard lock(mutex_);
                errors_.push_back(error.what());
            }
            ScriptThread::PostToMain([] {}); // Wakes a main loop that waits for errors.
        });
        // `MakeContext` throws on any other thread, so the context is made in a task. `get()`
        // holds the constructor until that task is done, so a test finds `context_` set and
        // `report` installed.
        context_ = thread_
                       .Call([this] {
                           auto context = thread_.MakeContext("panel");
                           InstallReport(*context);
                           return context;
                       })
                       .get();
    }

    ~ScriptThreadTest() override
    {
        // The context is let go on the thread that made it. Tasks run in the order of posting, so
        // those posted earlier still find `context_`; `get()` keeps the fixture's members alive
        // until this one has run.
        thread_.Call([this] { context_.reset(); }).get();
    }

    void InstallReport(const Context& context)
    {
        context.Global().SetProperty(
            "report", js::MakeFunction(context.Get(), "report", [this](const js::CallInfo& call) {
                // The argument becomes text here, on the script thread, and only that string
                // crosses over. `reports_` is touched by the main thread alone and so needs no
                // lock.
                ScriptThread::PostToMain([this, text = call.Argument(0).ToString()] { reports_.push_back(text); });
                return Value();
            }));
    }

    // Returns before the script has run. Whatever the script throws goes to the error handler, not
    // to the caller, under the source name "panel.js".
    void Run(std::string source)
    {
        thread_.Post([this, source] { context_->Evaluate(source, "panel.js"); });
    }

    // Runs the main loop, without which the posted reports would not arrive. More than `count` may
    // have come by the time it returns, so tests compare the whole list afterwards.
    bool WaitForReports(std::size_t count)
    {
        return loop_->RunUntil([&] { return reports_.size() >= count; });
    }

    // Returns a copy made under the lock, so a matcher can read it while the script thread adds
    // further errors.
    std::vector<std::string> Errors()
    {
        const std::lock_guard lock(mutex_);
        return errors_;
    }

    // The 300 ms are the longest a script may run at a stretch; the endless loop test finds the
    // number again in the error text.
    ScriptThread thread_{"scripts", 300ms};
    // Set once by the constructor and after that used only inside tasks on the script thread.
    std::shared_ptr<Context> context_;
    std::vector<std::string> reports_; // The main thread's.
    std::mutex mutex_;
    std::vector<std::string> errors_;
};

TEST_F(ScriptThreadTest, RunsPostedTasksInOrderOnItsOwnThread)
{
    // No lock is needed: only the script thread writes here, and the main thread reads after the
    // `get()` below.
    std::vector<int> order;
    std::atomic<bool> elsewhere = true;
    for (int index = 0; index < 50; ++index)
        thread_.Post([&, index] {
            order.push_back(index);
            // Once false this stays false, so a single task on a wrong thread is enough to fail
            // the test.
            elsewhere = elsewhere && thread_.IsCurrent() && ScriptThread::Current() == &thread_;
        });
    // This empty call queues behind the fifty tasks, so all of them have run when it returns.
    thread_.Call([] {}).get();
    EXPECT_EQ(order.size(), 50u);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    EXPECT_TRUE(elsewhere);
    EXPECT_FALSE(thread_.IsCurrent());

    // A call hands back what the task threw; a call made on the thread itself runs at once.
    auto failing = thread_.Call([]() -> int { throw std::runtime_error("no"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    // If the inner call were queued, it would wait behind the very task that waits for it, and
    // `get()` would never return.
    EXPECT_EQ(thread_.Call([this] { return thread_.Call([] { return 7; }).get(); }).get(), 7);
    EXPECT_THROW((void)thread_.MakeContext("wrong thread"), std::logic_error);
}

TEST_F(ScriptThreadTest, ScriptsPostToTheMainThreadAndBack)
{
    // Main -> script -> main -> script -> main.
    thread_.Post([this] {
        context_->Evaluate("report('from script')");
        ScriptThread::PostToMain([this] {
            EXPECT_TRUE(lumocore::threads::CurrentThreadIsMainThread());
            // The sum is worked out by the script, so "round trip 2" proves that the source was
            // evaluated on the way back.
            thread_.Post([this] { context_->Evaluate("report('round trip ' + (1 + 1))"); });
        });
    });
    ASSERT_TRUE(WaitForReports(2));
    EXPECT_THAT(reports_, testing::ElementsAre("from script", "round trip 2"));
}

TEST_F(ScriptThreadTest, TimersFireInOrderOfTheirDueTimeWithTheirArguments)
{
    // The missing delay counts as none, so the timers come due at about 0, 5, 15, 30, 45 and 150
    // ms, which makes six reports. Clearing an unknown number or a string must not throw, or the
    // script would end before it sets the interval.
    Run(R"(
        setTimeout((a, b) => report('late ' + a + b), 150, 'x', 'y');
        setTimeout(() => report('soon'), 5);
        setTimeout(() => report('zero'));
        const never = setTimeout(() => report('never'), 10);
        clearTimeout(never);
        clearTimeout(12345); clearTimeout('nothing');
        let ticks = 0;
        const tick = setInterval(() => { report('tick ' + ++ticks); if (ticks === 3) clearInterval(tick); }, 15);
    )");
    ASSERT_TRUE(WaitForReports(6));
    // The set is compared without order; the lines below then pin the first, the second and the
    // last place.
    EXPECT_THAT(reports_, testing::UnorderedElementsAre("zero", "soon", "tick 1", "tick 2", "tick 3", "late xy"));
    EXPECT_EQ(reports_[0], "zero");
    EXPECT_EQ(reports_[1], "soon");
    EXPECT_EQ(reports_.back(), "late xy");
    // Nothing may linger: neither timers that fired, nor the cleared one, nor the interval that
    // cleared itself on its third tick.
    EXPECT_EQ(thread_.Call([this] { return thread_.PendingTimers(); }).get(), 0u);

    // Timers of a context that has gone do not fire.
    Run("setTimeout(() => report('orphan'), 30); setTimeout(() => report('last'), 60)");
    thread_
        .Call([this] {
            // This context goes at the end of the task, before its 1 ms timer can fire. The
            // panel's timers at 30 and 60 ms do fire, and by "last" a stray "orphan of other"
            // would have shown.
            const auto other = thread_.MakeContext("other");
            InstallReport(*other);
            other->Evaluate("setTimeout(() => report('orphan of other'), 1)");
        })
        .get();
    ASSERT_TRUE(WaitForReports(8));
    EXPECT_THAT(std::vector(reports_.begin() + 6, reports_.end()), testing::ElementsAre("orphan", "last"));
}

TEST_F(ScriptThreadTest, ErrorsOfTasksAndTimersReachTheHandlerWithTheirLine)
{
    Run("setTimeout(function () {\n  undefinedFunction();\n}, 1);\nsetTimeout(() => report('still running'), 5);");
    Run("let x = ;");
    Run("setTimeout('a string is not run')");
    // Reports and errors arrive by different paths, so the wait covers both.
    ASSERT_TRUE(loop_->RunUntil([this] { return !reports_.empty() && Errors().size() >= 3; }));
    EXPECT_THAT(Errors(),
                testing::UnorderedElementsAre("panel.js:1: SyntaxError: Unexpected token ';'",
                                              "panel.js:1: TypeError: setTimeout takes a function",
                                              "panel.js:2: ReferenceError: Can't find variable: undefinedFunction"));
}

TEST_F(ScriptThreadTest, AnEndlessLoopIsStoppedAndTheThreadRunsOn)
{
    // The same loop, entered again by an interval after each stop, is stopped each time.
    Run("let rounds = 0;"
        "const spinner = setInterval(() => { if (++rounds === 3) clearInterval(spinner); for (;;) {} }, 1);"
        "setTimeout(() => report('after the loop'), 2);");
    // One stop for this task and three for the interval, which clears itself in round 3 but still
    // enters its loop, make the four errors awaited below.
    Run("while (true) {}");
    ASSERT_TRUE(loop_->RunUntil([this] { return !reports_.empty() && Errors().size() >= 4; }));
    EXPECT_THAT(reports_, testing::ElementsAre("after the loop"));
    // This message names the context, "panel", not the source "panel.js", and has no line number.
    EXPECT_THAT(Errors(), testing::Each("panel: The script ran longer than 300 ms and was stopped"));
}

TEST_F(ScriptThreadTest, PromisesSettledFromCxxRunTheirHandlers)
{
    // The main thread asks the script thread for a promise, and settles it later by posting.
    auto deferred = thread_
                        .Call([this] {
                            // Made on the script thread, as it needs the context; the main thread
                            // only holds the pointer.
                            auto made = std::make_shared<js::Deferred>(context_->Get());
                            context_->Global().SetProperty("pending", made->Promise());
                            context_->Evaluate("pending.then(v => report('resolved ' + v), e => report('no'))");
                            return made;
                        })
                        .get();
    auto rejected = thread_
                        .Call([this] {
                            auto made = std::make_shared<js::Deferred>(context_->Get());
                            context_->Global().SetProperty("failing", made->Promise());
                            context_->Evaluate("failing.catch(e => report('rejected ' + e.message))");
                            return made;
                        })
                        .get();
    thread_.Post([&] {
        EXPECT_TRUE(deferred->Resolve(Value::Number(context_->Get(), 5)));
        // A deferred settles once: the later rejection returns false and changes nothing, so the
        // handler that reports 'no' does not run.
        EXPECT_FALSE(deferred->Reject(Value::Number(context_->Get(), 6)));
        EXPECT_TRUE(rejected->Reject(Value::Error(context_->Get(), "gone")));
    });
    ASSERT_TRUE(WaitForReports(2));
    EXPECT_THAT(reports_, testing::ElementsAre("resolved 5", "rejected gone"));

    // A promise settled before the script takes it still delivers.
    thread_.Post([this] {
        // This object goes with the task, but by then the script has attached its handler to the
        // settled promise.
        js::Deferred early(context_->Get());
        early.Resolve(Value::String(context_->Get(), "early"));
        context_->Global().SetProperty("early", early.Promise());
        context_->Evaluate("early.then(v => report(v))");
    });
    ASSERT_TRUE(WaitForReports(3));
    EXPECT_EQ(reports_.back(), "early");
    thread_
        .Call([&] {
            // Without these resets the last references would go on the main thread, at the end of
            // the test.
            deferred.reset();
            rejected.reset();
        })
        .get();
}

TEST(ScriptThreadLifetime, DestroyingTheThreadDropsWhatHasNotRun)
{
    std::atomic<int> ran = 0;
    std::atomic<bool> leaving = false;
    {
        ScriptThread thread("short-lived");
        std::atomic<bool> started = false;
        thread.Post([&] {
            ++ran;
            started = true;
            started.notify_one();
            // Holds the thread in its first task, so that all tasks posted below are still queued
            // when the destructor starts.
            leaving.wait(false);
            std::this_thread::sleep_for(100ms); // Long enough for the destructor to ask the thread to stop.
        });
        for (int index = 0; index < 100; ++index)
            thread.Post([&] { ++ran; });
        // Dropped like the hundred before it; were it run, its interval would keep the thread in
        // work without end.
        thread.Post([&thread] {
            const auto context = thread.MakeContext("timers");
            context->Evaluate("setInterval(() => {}, 1)");
        });
        started.wait(false);
        EXPECT_TRUE(ScriptThread::AnyAtWork());
        leaving = true;
        leaving.notify_one();
    }
    EXPECT_EQ(ran, 1);
    // What was dropped is not waited for.
    EXPECT_FALSE(ScriptThread::AnyAtWork());
}

TEST(ScriptThreadLifetime, IsAtWorkFromAPostUntilTheLastTaskHasRun)
{
    ScriptThread thread("busy");
    EXPECT_FALSE(ScriptThread::AnyAtWork());
    std::atomic<bool> started = false;
    std::atomic<bool> release = false;
    thread.Post([&] {
        started = true;
        started.notify_one();
        release.wait(false);
    });
    // A second task, so that the work ends with the queue and not with the first task.
    thread.Post([] {});
    started.wait(false);
    EXPECT_TRUE(ScriptThread::AnyAtWork());
    release = true;
    release.notify_one();
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Nothing tells the test when the work ends, so it polls. The deadline turns a thread that
    // stays at work into a failed expectation instead of a hang.
    while (ScriptThread::AnyAtWork() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(1ms);
    EXPECT_FALSE(ScriptThread::AnyAtWork());
}

TEST(ScriptThreadLifetime, DestroyingTheThreadWaitsOnlySoLongForAScriptThatDoesNotReturn)
{
    // The script is held in a call out of it, where the execution limit cannot stop it.
    std::atomic<bool> held = false;
    std::atomic<bool> release = false;
    std::atomic<bool> finished = false;
    auto witness = std::make_shared<int>();
    const std::weak_ptr<int> dropped = witness;
    const auto limit = 100ms;
    auto thread = std::make_unique<ScriptThread>("stuck", limit);
    thread->Post([&] {
        const auto context = ScriptThread::Current()->MakeContext("stuck");
        const auto native = [&](const std::string& name, std::function<void()> body) {
            // `body` is copied into the function, which outlives this call's parameter.
            context->Global().SetProperty(name, js::MakeFunction(context->Get(), name, [body](const js::CallInfo&) {
                                              body();
                                              return Value();
                                          }));
        };
        native("hold", [&] {
            held = true;
            held.notify_one();
            release.wait(false);
        });
        native("finish", [&] { finished = true; });
        // After its object has gone, the thread still sets timers, reports errors and ends in order.
        context->Evaluate("hold(); setTimeout(() => {}, 1); finish(); undefinedFunction();");
    });
    // Queued behind the stuck task and never run. The move leaves the task as the only owner, so
    // `dropped` expires just when the task is destroyed.
    thread->Post([witness = std::move(witness)] {});
    // The handler lives as long as the thread's own state, which goes only as the thread ends.
    auto handlerWitness = std::make_shared<int>();
    const std::weak_ptr<int> ended = handlerWitness;
    std::atomic<bool> reported = false;
    // Set after the first task was posted, yet in time: the script's error can only come once
    // `hold()` has returned.
    thread->SetErrorHandler(
        [&reported, handlerWitness = std::move(handlerWitness)](const ScriptError&) { reported = true; });
    held.wait(false);

    const auto started = std::chrono::steady_clock::now();
    thread.reset();
    const auto waited = std::chrono::steady_clock::now() - started;
    // The destructor gives the script its limit plus the grace, then returns without it. The two
    // seconds of slack below allow for a slow machine.
    EXPECT_GE(waited, limit + ScriptThread::kStopGrace);
    EXPECT_LT(waited, limit + ScriptThread::kStopGrace + 2s);

    // Lets `hold()` return, so the script goes on to `finish()` and then to the error, though its
    // thread object is gone. Both flags are locals of this test, another reason to wait for the
    // end below.
    release = true;
    release.notify_one();
    // Waiting for the thread's very end keeps it from running on into the test program's exit.
    for (int polled = 0; !ended.expired() && polled < 1000; ++polled)
        std::this_thread::sleep_for(10ms);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(reported);
    EXPECT_TRUE(dropped.expired()) << "the thread that was left ends and drops what was left to run";
    EXPECT_TRUE(ended.expired()) << "the thread that was left ends";
}

TEST(ScriptThreadLifetime, APosterReachesTheThreadWhileItLivesAndDropsTasksAfter)
{
    // Declared outside the block so that it outlives the thread.
    std::function<void(ScriptThread::Task)> post;
    std::atomic<int> ran = 0;
    {
        ScriptThread thread("posted");
        post = thread.Poster();
        std::promise<bool> onThread;
        post([&] { onThread.set_value(thread.IsCurrent()); });
        EXPECT_TRUE(onThread.get_future().get());
    }
    const auto witness = std::make_shared<int>();
    post([&ran, witness] { ++ran; });
    // The task held a second reference; a count of 1 shows that the poster destroyed the task
    // instead of storing it.
    EXPECT_EQ(witness.use_count(), 1); // Dropped at once, not kept.
    EXPECT_EQ(ran, 0);
}

} // namespace
