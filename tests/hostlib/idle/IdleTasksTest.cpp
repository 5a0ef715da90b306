/*
 * Runs idle tasks on a virtual clock and checks which of them a round runs and what wait
 * RunIdleTasks answers. The answer that a Task returns tells the manager when to run it again:
 * after a number of milliseconds, or, by a special value, at every cycle, on a flag change or not
 * at all. Tests move the clock by hand instead of sleeping, so they can compare waits exactly.
 */
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/clock/Clock.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class Task final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t, const IdleInterruption&) override
    {
        // Counted before the work, so a nested round started from work already sees this run.
        ++runs;
        work();
        return answer;
    }
    const char* TaskName() const override { return "Task"; }

    int runs = 0;
    uint32_t answer = kEndOfTime;
    std::function<void()> work = [] {};
};

constexpr auto kTaskBoss = IdFromName<ClassID>("TaskBoss");
const BossClass kTask{kTaskBoss, {Implementation<Task>()}};

class IdleTasksTest : public testing::Test {
protected:
    static InterfacePtr<Task> Install(uint32_t firstDelay, uint32_t answer)
    {
        auto task = CreateObject<Task>(kTaskBoss);
        task->answer = answer;
        task->InstallTask(firstDelay);
        return task;
    }

    // Declared before the context, so the virtual clock is there before the session starts and
    // until after it ends.
    display::VirtualTime time_;
    ExecutionContext context_;
    InterfacePtr<IIdleTaskManager> manager_ = FromSession<IIdleTaskManager>();
};

TEST_F(IdleTasksTest, RunWhenDueAndTellHowLongToWait)
{
    const auto repeating = Install(100, 250);
    const auto once = Install(120, IIdleTask::kEndOfTime);
    const auto everyCycle = Install(0, IIdleTask::kNextEventCycle);
    // The tasks are due at 100 and 120. The one for every cycle runs but does not shorten the
    // wait.
    EXPECT_EQ(manager_->RunIdleTasks(), 100u);
    display::Clock::Advance(100ms);
    EXPECT_EQ(manager_->RunIdleTasks(), 20u);
    display::Clock::Advance(20ms);
    // The repeating task ran at 100 and is due again at 350. Now it is 120, which leaves 230.
    EXPECT_EQ(manager_->RunIdleTasks(), 230u);

    EXPECT_EQ(repeating->runs, 1);
    EXPECT_EQ(everyCycle->runs, 3);
    EXPECT_FALSE(manager_->HasTask(once));
}

TEST_F(IdleTasksTest, WaitForAFlagChangeAndForTheMachineToWake)
{
    const auto task = Install(0, IIdleTask::kOnFlagChange);
    EXPECT_EQ(manager_->RunIdleTasks(), IIdleTaskManager::kNoTaskDue) << "nothing has a time, so the loop may sleep";
    // The flag was already clear, so this is no change and the task does not run.
    manager_->SetFlag(IIdleTaskManager::kMenuUp, false);
    manager_->RunIdleTasks();
    manager_->SetAwake(false);
    // This is a real change, but it comes during sleep. It is not lost: the task runs in the first
    // round after waking.
    manager_->SetFlag(IIdleTaskManager::kMenuUp, true);
    manager_->RunIdleTasks();
    EXPECT_EQ(task->runs, 1);

    manager_->SetAwake(true);
    manager_->RunIdleTasks();
    EXPECT_EQ(task->runs, 2);
}

TEST_F(IdleTasksTest, TheApplicationsFocusMovesItToTheBackgroundAndBackButSleepDoesNot)
{
    const auto task = Install(0, IIdleTask::kOnFlagChange);
    manager_->RunIdleTasks();
    manager_->SetMode(IIdleTaskManager::Mode::kInactive);
    EXPECT_TRUE(manager_->GetFlags() & IIdleTaskManager::kInBackground);
    manager_->RunIdleTasks();
    EXPECT_EQ(task->runs, 2) << "the flags changed";
    manager_->SetMode(IIdleTaskManager::Mode::kAsleep);
    manager_->SetMode(IIdleTaskManager::Mode::kAwake);
    EXPECT_TRUE(manager_->GetFlags() & IIdleTaskManager::kInBackground) << "waking is no activation";
    manager_->SetMode(IIdleTaskManager::Mode::kActive);
    EXPECT_FALSE(manager_->GetFlags() & IIdleTaskManager::kInBackground);
}

TEST_F(IdleTasksTest, AnswerTheTrueWaitHoweverLong)
{
    EXPECT_EQ(manager_->RunIdleTasks(), IIdleTaskManager::kNoTaskDue) << "no task";
    const auto everyCycle = Install(0, IIdleTask::kNextEventCycle);
    EXPECT_EQ(manager_->RunIdleTasks(), IIdleTaskManager::kNoTaskDue) << "it runs whenever the loop comes round";
    const auto late = Install(600'000, IIdleTask::kEndOfTime);
    EXPECT_EQ(manager_->RunIdleTasks(), 600'000u) << "ten minutes, not a second";
    const auto far = Install(IIdleTask::kNextEventCycle - 1, IIdleTask::kEndOfTime);
    late->UninstallTask();
    // With the ten-minute task gone, the far one decides the wait. Its delay is one below the
    // special value and still counts as a time.
    EXPECT_EQ(manager_->RunIdleTasks(), IIdleTask::kNextEventCycle - 1) << "fifty days are still a time";
    EXPECT_TRUE(manager_->HasTask(far));
    EXPECT_EQ(everyCycle->runs, 3);
}

TEST_F(IdleTasksTest, InputInterruptsARound)
{
    const auto first = Install(0, IIdleTask::kEndOfTime);
    const auto second = Install(0, IIdleTask::kEndOfTime);
    // The interruption turns true once the first task has run, so the round ends there. The answer
    // is 0 because the second task is still due.
    EXPECT_EQ(manager_->RunIdleTasks([&] { return first->runs > 0; }), 0u);
    EXPECT_EQ(second->runs, 0);
}

TEST_F(IdleTasksTest, ATaskMayRemoveOthersRunANestedLoopAndReinstallItself)
{
    const auto task = Install(0, IIdleTask::kEndOfTime);
    const auto removed = Install(0, 0);
    auto destroyed = Install(0, 0);
    task->work = [&] {
        removed->UninstallTask();
        destroyed.reset();
        manager_->RunIdleTasks();
        task->InstallTask(50);
    };
    // The nested round runs neither the task under way nor the two just taken out. The
    // reinstallation from inside the run outweighs the answer kEndOfTime, so the wait is 50.
    EXPECT_EQ(manager_->RunIdleTasks(), 50u);
    EXPECT_EQ(task->runs, 1);
    EXPECT_EQ(removed->runs, 0);
}

} // namespace
