/*
 * Tests a monitor that runs jobs on worker threads and reports their events on the main thread.
 * The monitor posts its calls to MainQueue, and nothing reaches Recorder until the test drains
 * that queue, so the tests decide when events arrive and can read them without a lock. Most tests
 * start a task, let Finish wait for it and drain the queue, and then compare the task's state with
 * the recorded lines. Cancelling, queueing behind a busy worker, virtual time and shutdown each
 * have tests of their own.
 */
#include "hostlib/tasks/TaskMonitor.h"

#include "platform/display/clock/Clock.h"

#include <gtest/gtest.h>

#include <latch>
#include <mutex>
#include <thread>

using namespace std::chrono_literals;

namespace {

constexpr auto kLongest = 10s;
constexpr ErrorCode kDiskFull{34};

/// Stands for the main thread: holds what the monitor posts until the test runs it.
class MainQueue {
public:
    // The function keeps a pointer to this queue and may be called from worker threads, hence the
    // lock, and the queue has to outlive the monitor that holds it.
    TaskMonitor::Poster Poster()
    {
        return [this](std::function<void()> call) {
            const std::lock_guard lock(mutex_);
            calls_.push_back(std::move(call));
        };
    }
    void Drain()
    {
        for (;;) {
            std::vector<std::function<void()>> calls;
            {
                const std::lock_guard lock(mutex_);
                // Takes the whole batch under the lock and runs it afterwards without, because a
                // call may post another and would otherwise block on the mutex. The loop then
                // picks up what was added meanwhile.
                calls.swap(calls_);
            }
            if (calls.empty())
                return;
            for (auto& call : calls)
                call();
        }
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> calls_;
};

/// Writes down each event as "started 1", "status 1 running", "alert 1 text", "finished 1 completed".
class Recorder final : public ITaskEventsObserver {
public:
    IZqUnknown* QueryInterface(ZqIID iid) const override
    {
        return iid == kIID || iid == IZqUnknown::kIID ? const_cast<Recorder*>(this) : nullptr;
    }
    // Counting does nothing here, since the recorder is a member of the fixture and must not be
    // deleted through its references.
    void AddRef() const override { }
    void Release() const override { }

    void OnTaskStarted(TaskInfo task) override { Note("started", task); }
    void OnTaskFinished(TaskInfo task) override { Note("finished", task, true); }
    void OnTaskStatusChanged(TaskInfo task) override { Note("status", task, true); }
    void OnTaskAlert(TaskInfo task, const AlertMessage& alert) override
    {
        Note("alert", task);
        events.back() += " " + alert.message.GetUTF8String();
    }

    std::vector<std::string> events;

private:
    void Note(const char* what, const TaskInfo& task, bool withState = false)
    {
        // Indexed by the numeric value of TaskState, so the order has to match that enum.
        static const char* const kStates[] = {"queued",     "running",   "resumed", "completed",
                                              "cancelling", "cancelled", "waiting", "failed"};
        std::string line = std::string(what) + " " + std::to_string(task.GetTaskID());
        // The state is read when the event is delivered, not when it was raised, so an early
        // status event can already say "completed".
        if (withState)
            line += std::string(" ") + kStates[int(task.GetCurrentState())];
        events.push_back(line);
    }
};

class TaskMonitorTest : public testing::Test {
protected:
    explicit TaskMonitorTest(std::size_t workers = 2)
        : monitor(workers, queue.Poster())
    {
        monitor.RegisterTaskEventObserver(&recorder);
    }

    /// Runs the task to its end, then lets its events reach the observer.
    void Finish(const TaskInfo& task)
    {
        // On a timeout the assertion leaves only this helper: the events stay undrained and the
        // test goes on.
        ASSERT_TRUE(monitor.WaitForTask(task, kLongest));
        queue.Drain();
    }

    static AsyncWorkPacketJobSpec Job(AsyncWorkPacketJobSpec::Work work, bool cancellable = true)
    {
        return {.name = ZqString::Literal("Job"), .cancellable = cancellable, .work = std::move(work)};
    }

    /// Work that runs until it is cancelled.
    static AsyncWorkPacketJobSpec UntilCancelled()
    {
        return Job([](TaskProgress& progress) {
            progress.SetCompletion(0.25);
            // Answers success when cancelled, yet the task ends as cancelled, so the request
            // outweighs the result. Failure means that no cancel came in time.
            return progress.WaitForCancel(kLongest) ? kSuccess : kFailure;
        });
    }

    // The order matters: the monitor uses the queue and the recorder, so it is made last and
    // destroyed first.
    MainQueue queue;
    Recorder recorder;
    TaskMonitor monitor;
};

TEST_F(TaskMonitorTest, ReportsAWorkersProgressOnTheMainThreadInOrder)
{
    std::atomic<bool> ranElsewhere = false;
    const auto main = std::this_thread::get_id();
    const TaskInfo task = monitor.StartTask(Job([&](TaskProgress& progress) {
        // Writes to a local of the test, which is sound because Finish waits for the task before
        // that local goes away.
        ranElsewhere = std::this_thread::get_id() != main;
        progress.SetCompletion(0.5);
        progress.RaiseAlert({AlertMessage::kWarning, ZqString::Literal("font")});
        return kSuccess;
    }));

    // Nothing reaches the observer until the main thread runs what was posted.
    EXPECT_TRUE(recorder.events.empty());
    Finish(task);

    EXPECT_TRUE(ranElsewhere);
    // The work reported 0.5 while it was running, but the queue is drained after its end, so the
    // status line already shows the final state.
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"started 1", "status 1 completed", "alert 1 font", "finished 1 completed"}));
    EXPECT_EQ(task.GetCurrentState(), TaskState::kCompleted);
    // The work itself never went beyond 0.5; completing the task brings it to the full value.
    EXPECT_EQ(task.GetTaskCompletionPercentage(), 1.0);
    ASSERT_EQ(task.GetAlertMessages().size(), 1u);
    EXPECT_EQ(task.GetAlertMessages()[0].kind, AlertMessage::kWarning);
    EXPECT_EQ(monitor.GetTaskInfo(task.GetTaskID()), task);
}

TEST_F(TaskMonitorTest, WorkThatAnswersAnErrorFailsWithIt)
{
    const TaskInfo task = monitor.StartTask(Job([](TaskProgress& progress) {
        progress.RaiseAlert({AlertMessage::kFailure, ZqString::Literal("cannot write")});
        return kDiskFull;
    }));
    Finish(task);

    EXPECT_EQ(task.GetCurrentState(), TaskState::kFailed);
    EXPECT_EQ(task.GetTaskExitErrorStateInfo().code, kDiskFull);
    EXPECT_EQ(recorder.events.back(), "finished 1 failed");
}

TEST_F(TaskMonitorTest, ACancelEndsRunningWorkAtOnce)
{
    const TaskInfo task = monitor.StartTask(UntilCancelled());
    // Waits until the work has reported 0.25, so that the cancel meets a running task and not one
    // still in the queue.
    while (task.GetTaskCompletionPercentage() < 0.25)
        std::this_thread::yield();

    EXPECT_TRUE(monitor.CancelTask(task));
    EXPECT_FALSE(monitor.CancelTask(task)) << "asked once is enough";
    Finish(task);

    EXPECT_EQ(task.GetCurrentState(), TaskState::kCancelled);
    EXPECT_EQ(recorder.events.back(), "finished 1 cancelled");
    EXPECT_FALSE(monitor.CancelTask(task)) << "it has ended";
}

// Time waits for a task to be taken up and for what its work does between its waits; one queued behind busy workers
// holds no time back, so that theirs can pass.
TEST_F(TaskMonitorTest, PacedWorkKeepsStepWithVirtualTime)
{
    const display::VirtualTime virtualTime;
    constexpr int kSteps = 10;
    const auto paced = [] {
        return Job([](TaskProgress& progress) {
            for (int step = 1; step <= kSteps; ++step) {
                if (progress.WaitForCancel(100ms))
                    return kSuccess;
                // Work of its own between the waits, such as drawing, takes a while on the machine's clock.
                std::this_thread::sleep_for(2ms);
                progress.SetCompletion(double(step) / kSteps);
            }
            return kSuccess;
        });
    };
    // There are two workers for three tasks, so the third has to wait until one of the others is
    // done.
    const std::vector<TaskInfo> tasks{monitor.StartTask(paced()), monitor.StartTask(paced()),
                                      monitor.StartTask(paced())};
    const auto progress = [&] {
        std::vector<double> done;
        for (const TaskInfo& task : tasks)
            done.push_back(task.GetTaskCompletionPercentage());
        return done;
    };

    display::Clock::Advance(900ms);
    // Nine waits of 100 ms fit into 900 ms, giving 9 / 10 for the two running tasks. The
    // comparison is exact because dividing 9 by 10 rounds to the same double as 0.9. The next 100
    // ms finish both, and another 1000 ms carry the third through its ten steps.
    EXPECT_EQ(progress(), (std::vector<double>{0.9, 0.9, 0.0}));
    display::Clock::Advance(100ms);
    EXPECT_EQ(progress(), (std::vector<double>{1.0, 1.0, 0.0}));
    display::Clock::Advance(1000ms);
    EXPECT_EQ(progress(), (std::vector<double>{1.0, 1.0, 1.0}));
    for (const TaskInfo& task : tasks) {
        Finish(task);
        EXPECT_EQ(task.GetCurrentState(), TaskState::kCompleted);
    }
}

TEST_F(TaskMonitorTest, RefusesToCancelWhatCannotBeAndWhatItDoesNotKnow)
{
    const TaskInfo task = monitor.StartTask(Job([](TaskProgress&) { return kSuccess; }, false));
    // Refused because the job was started as not cancellable, so it makes no difference whether it
    // is still running.
    EXPECT_FALSE(monitor.CancelTask(task));
    EXPECT_FALSE(monitor.CancelTask(TaskInfo()));
    EXPECT_FALSE(monitor.GetTaskInfo(999).IsValid());
    Finish(task);
    EXPECT_EQ(task.GetCurrentState(), TaskState::kCompleted);
}

class OneWorkerTest : public TaskMonitorTest {
protected:
    OneWorkerTest()
        : TaskMonitorTest(1)
    {
    }
};

TEST_F(OneWorkerTest, QueuesTasksBehindABusyWorkerAndCancelsOneBeforeItRuns)
{
    std::latch release(1);
    const TaskInfo first = monitor.StartTask(Job([&](TaskProgress&) {
        // Holds the only worker until the test releases it, which keeps the second task in the
        // queue.
        release.wait();
        return kSuccess;
    }));
    std::atomic<bool> secondRan = false;
    const TaskInfo second = monitor.StartTask(Job([&](TaskProgress&) {
        secondRan = true;
        return kSuccess;
    }));

    EXPECT_EQ(second.GetCurrentState(), TaskState::kQueued);
    // A queued task is counted among the running ones.
    EXPECT_EQ(monitor.GetRunningTasks().size(), 2u);
    // Has to come before the release, or the worker could take up the second task first.
    EXPECT_TRUE(monitor.CancelTask(second));
    release.count_down();
    Finish(first);
    Finish(second);

    EXPECT_FALSE(secondRan);
    EXPECT_EQ(second.GetCurrentState(), TaskState::kCancelled);
    EXPECT_TRUE(monitor.GetRunningTasks().empty());
}

TEST_F(TaskMonitorTest, ShutdownCancelsWhatRunsAndWhatIsStartedAfterwards)
{
    const TaskInfo running = monitor.StartTask(UntilCancelled());
    // Returns only once the running work has ended: the test checks its state without waiting for
    // the task.
    monitor.Shutdown();
    // Still gives a task with an ID of its own, but one that ends as cancelled, and its events are
    // posted as usual.
    const TaskInfo late = monitor.StartTask(Job([](TaskProgress&) { return kSuccess; }));
    queue.Drain();

    EXPECT_EQ(running.GetCurrentState(), TaskState::kCancelled);
    EXPECT_EQ(late.GetCurrentState(), TaskState::kCancelled);
    EXPECT_EQ(recorder.events.back(), "finished 2 cancelled");
}

TEST_F(TaskMonitorTest, AnObserverThatLeavesHearsNoMore)
{
    // The fixture has already registered this recorder, so a second registration is refused.
    EXPECT_FALSE(monitor.RegisterTaskEventObserver(&recorder));
    const TaskInfo task = monitor.StartTask(Job([](TaskProgress&) { return kSuccess; }));
    // The task may have posted events by now. They are delivered when Finish drains the queue, and
    // must not reach an observer that has left.
    EXPECT_TRUE(monitor.UnregisterTaskEventObserver(&recorder));
    EXPECT_FALSE(monitor.UnregisterTaskEventObserver(&recorder));
    Finish(task);
    EXPECT_TRUE(recorder.events.empty());
}

} // namespace
