/*
 * Checks which command-line arguments a restart hands to the next start, and what becomes of a
 * restart request while a Restarter is in scope. Requests go through
 * IHostApplication::RequestRestart, which answers false before the Restarter is made and again
 * once it is gone. One loop test sends its request by a scheduled command that MainLoop runs, with
 * gRestarts counting accepted requests; the other calls RequestRestart directly.
 */
#include "host/app/startup/AppRestart.h"
#include "host/app/MainLoop.h"

#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"
#include "platform/display/OffscreenDisplay.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

TEST(AppRestartTest, TheNextStartHasTheArgumentsLessTheScaleAndTheScript)
{
    // A value given as a word of its own goes with its option: "--scale", "2" loses both words,
    // "--scale=1.5" its single one.
    const struct {
        std::vector<std::string> given;
        std::vector<std::string> kept;
    } cases[] = {
        {{"--profile", "p", "--scale", "2", "a.tysd"}, {"--profile", "p", "a.tysd"}},
        {{"--scale=1.5", "--drive", "s.txt", "--headless"}, {"--headless"}},
        {{"--drive=-", "b.tysd"}, {"b.tysd"}},
        // A script runs once, in the run it was given to.
        {{"--script", "s.js", "--script=t.js", "b.tysd"}, {"b.tysd"}},
        // Past "--" everything is a document, whatever it is called.
        {{"--", "--scale", "c.tysd"}, {"--", "--scale", "c.tysd"}},
        {{}, {}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(app_restart::RestartArguments(each.given), each.kept);
}

// Outlives each test, so the fixture's constructor sets it back to zero.
int gRestarts = 0;

/// What the restart alert schedules: a command that asks the application to restart.
class RestartCmd final : public Command {
public:
    using Command::Command;

private:
    void Do() override
    {
        if (FromApplication<IHostApplication>()->RequestRestart())
            ++gRestarts;
    }
};

constexpr auto kRestartCmdBoss = IdFromName<ClassID>("AppRestartTestCmdBoss");
const BossClass kRestartCmd{kRestartCmdBoss, {Implementation<RestartCmd>()}};

class AppRestartLoopTest : public testing::Test {
protected:
    AppRestartLoopTest() { gRestarts = 0; }

    ExecutionContext context_;
    display::OffscreenDisplay display_;
};

TEST_F(AppRestartLoopTest, AScheduledRestartRunsInAWaitOfTheLoopAndOffscreenIsOnlyCounted)
{
    EXPECT_FALSE(FromApplication<IHostApplication>()->RequestRestart()) << "no host answers restarts yet";
    bool closed = false;
    bool quit = false;
    {
        // With true, as offscreen, neither callback runs: the request is accepted and counted, but
        // nothing closes, quits or stays pending.
        const app_restart::Restarter restarter(
            true,
            [&closed] {
                closed = true;
                return true;
            },
            [&quit] { quit = true; });
        // Compared as a difference, so restarts noted earlier in the process do not matter.
        const int before = app_restart::NotedRestarts();
        ASSERT_EQ(CmdUtils::ScheduleCommand(CmdUtils::CreateCommand(kRestartCmdBoss).get()), kSuccess);
        // Scheduling only queues the command; it runs inside RunFor, even with a wait of zero.
        EXPECT_EQ(gRestarts, 0);
        MainLoop::RunFor(0ms);
        EXPECT_EQ(gRestarts, 1);
        EXPECT_EQ(app_restart::NotedRestarts(), before + 1);
    }
    EXPECT_FALSE(closed);
    EXPECT_FALSE(quit);
    EXPECT_FALSE(app_restart::IsRestartPending());
    EXPECT_FALSE(FromApplication<IHostApplication>()->RequestRestart()) << "gone with its restarter";
}

TEST_F(AppRestartLoopTest, OnADesktopAKeptDocumentKeepsTheProgramRunning)
{
    bool keep = true;
    int quits = 0;
    // The first callback answers whether everything could be closed. While `keep` is true it
    // answers false, and the request is refused before the quit callback is reached.
    const app_restart::Restarter restarter(
        false, [&keep] { return !keep; }, [&quits] { ++quits; });
    EXPECT_FALSE(FromApplication<IHostApplication>()->RequestRestart());
    EXPECT_EQ(quits, 0);
    EXPECT_FALSE(app_restart::IsRestartPending());
    keep = false;
    EXPECT_TRUE(FromApplication<IHostApplication>()->RequestRestart());
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(app_restart::IsRestartPending());
    // The accepted request is still pending, so this one is refused although the close callback
    // would answer true again.
    EXPECT_FALSE(FromApplication<IHostApplication>()->RequestRestart()) << "one restart at a time";
    EXPECT_EQ(quits, 1);
}

} // namespace
