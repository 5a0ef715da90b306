/*
 * Checks when MainLoop runs idle tasks and how it ends, both in Run and in a timed RunFor. A task
 * records the time of its runs and posts a quit on the third. The times are compared exactly,
 * which works because the offscreen display's clock is not the machine's.
 */
#include "host/app/MainLoop.h"

#include "hostlib/idle/CIdleTask.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/messages/Messages.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

/// Runs every quarter of a second, and quits the loop on its third run.
class QuittingTask final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t, const IdleInterruption&) override
    {
        runs.push_back(display::Clock::now());
        if (runs.size() == 3)
            PostQuitMessage(7);
        // The answer is the delay in milliseconds until the next run.
        return 250;
    }
    const char* TaskName() const override { return "QuittingTask"; }

    std::vector<display::Clock::time_point> runs;
};

constexpr auto kTaskBoss = IdFromName<ClassID>("QuittingTaskBoss");
const BossClass kTask{kTaskBoss, {Implementation<QuittingTask>()}};

class MainLoopTest : public testing::Test {
protected:
    // Declared before the task, so that the context and the display exist when it is made and
    // outlast it.
    ExecutionContext context_;
    display::OffscreenDisplay display_;
    InterfacePtr<QuittingTask> task_ = CreateObject<QuittingTask>(kTaskBoss);
};

TEST_F(MainLoopTest, RunsIdleTasksWhenTheyAreDueUntilTheQuit)
{
    const auto start = display::Clock::now();
    task_->InstallTask(100);
    EXPECT_EQ(MainLoop::Run(), 7);
    ASSERT_EQ(task_->runs.size(), 3u);
    EXPECT_EQ(task_->runs[0] - start, 100ms);
    EXPECT_EQ(task_->runs[2] - task_->runs[1], 250ms);
}

TEST_F(MainLoopTest, AWaitLastsItsTimeAndRunsTheTasksToo)
{
    const auto start = display::Clock::now();
    task_->InstallTask(600);
    MainLoop::RunFor(1000ms);
    EXPECT_EQ(display::Clock::now() - start, 1000ms);
    // Runs fall at 600 and 850 ms; the next would be at 1100, after the wait.
    ASSERT_EQ(task_->runs.size(), 2u);
    EXPECT_EQ(task_->runs[1] - start, 850ms);
}

TEST_F(MainLoopTest, AWaitRunsTheTasksTooAndLeavesTheQuitForTheLoop)
{
    const auto start = display::Clock::now();
    task_->InstallTask(0);
    MainLoop::RunFor(1000ms);
    EXPECT_EQ(task_->runs.size(), 3u);
    EXPECT_EQ(display::Clock::now() - start, 500ms) << "the third run quit, which ends the wait";

    // Otherwise the task would still be due at 750 ms.
    task_->UninstallTask();
    EXPECT_EQ(MainLoop::Run(), 7);
}

} // namespace
