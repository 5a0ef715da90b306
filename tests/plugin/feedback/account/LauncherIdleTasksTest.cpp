/*
 * Drives the launcher's idle task by hand, calling RunTask and comparing the delay it returns. A
 * cycle has two steps: the first run sends the reports and sleeps as long as the token is valid,
 * the next starts the library afresh and asks to run again at once, after which the reports follow
 * anew. LocalExtensions plays the library; it is a single shared instance holding the states to
 * answer with and the counters to check, so it is reset around each test.
 */
#include "plugin/feedback/account/LauncherIdleTasks.h"
#include "host/services/LocalExtensions.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"

#include <gtest/gtest.h>

namespace {

using tessary::pluviawrapper::RequestState;

class PluviaLauncherIdleTaskTest : public testing::Test {
protected:
    void SetUp() override
    {
        library.Reset();
        // A fatal failure in SetUp skips the test body, so the tests can use both pointers
        // unchecked.
        ASSERT_TRUE(task && idle);
        task->InstallTask(0);
    }
    void TearDown() override { library.Reset(); }

    uint32_t Run(uint32_t flags = 0)
    {
        return task->RunTask(flags, [] { return false; });
    }

    ExecutionContext context;
    LocalExtensions& library = LocalExtensions::Instance();
    InterfacePtr<IIdleTask> task = FromApplication<IIdleTask>(PluviaLauncherIdleTask::kTaskIID);
    InterfacePtr<IIdleTaskManager> idle = FromSession<IIdleTaskManager>();
};

TEST_F(PluviaLauncherIdleTaskTest, WaitsWhileADialogOrAMenuIsUp)
{
    for (const uint32_t flags : {IIdleTaskManager::kModalDialogUp, IIdleTaskManager::kMenuUp})
        EXPECT_EQ(Run(flags), IIdleTask::kOnFlagChange);
    EXPECT_EQ(library.pluginListReports, 0);
    // The background alone is no reason to wait.
    EXPECT_EQ(Run(IIdleTaskManager::kInBackground), library.tokenValidity);
}

TEST_F(PluviaLauncherIdleTaskTest, ReportsSleepsForTheTokenAndStartsTheLibraryAfresh)
{
    library.tokenValidity = 5000;
    EXPECT_EQ(Run(), 5000u);
    EXPECT_EQ(library.pluginListReports, 1);
    EXPECT_EQ(library.extensionReports, 1);
    // The token has run out: the library, which has answered, starts again, and the cycle begins anew.
    EXPECT_EQ(Run(), IIdleTask::kNextEventCycle);
    EXPECT_EQ(library.libraryStarts, 1);
    EXPECT_EQ(Run(), 5000u);
    EXPECT_EQ(library.pluginListReports, 2);
    // The task stays with the manager between cycles; only kEndOfTime takes it out.
    EXPECT_TRUE(idle->HasTask(task.get()));
}

TEST_F(PluviaLauncherIdleTaskTest, ALibraryStillStartingIsStoppedAndStartedAgain)
{
    EXPECT_EQ(Run(), library.tokenValidity);
    // Set after the first run, so that the second one, due to restart the library, finds it still
    // starting.
    library.libraryState = RequestState::kInProgress;
    EXPECT_EQ(Run(), IIdleTask::kNextEventCycle);
    EXPECT_EQ(library.libraryStarts, 1);
    EXPECT_TRUE(library.libraryInitialized);
}

TEST_F(PluviaLauncherIdleTaskTest, InstallingAgainStartsTheCycleFromTheReports)
{
    EXPECT_EQ(Run(), library.tokenValidity);
    // The next run would have been the restart. Installing puts the task back to its first step:
    // two reports, no library start.
    task->InstallTask(0);
    EXPECT_EQ(Run(), library.tokenValidity);
    EXPECT_EQ(library.pluginListReports, 2);
    EXPECT_EQ(library.libraryStarts, 0);
}

TEST_F(PluviaLauncherIdleTaskTest, WithoutTheLibraryItWaitsOrEnds)
{
    struct Case {
        RequestState state;
        uint32_t answer;
        bool ends;
        bool logsInit;
    };
    for (const Case& c : {Case{RequestState::kInProgress, IIdleTask::kNextEventCycle, false, false},
                          Case{RequestState::kNotRequested, IIdleTask::kNextEventCycle, false, false},
                          Case{RequestState::kFailed, IIdleTask::kEndOfTime, true, true},
                          Case{RequestState::kCompleted, IIdleTask::kEndOfTime, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        library.Reset();
        // Without this the task would go on to its reports and never look at the library's state.
        library.libraryInitialized = false;
        library.libraryState = c.state;
        // Set in each case, so an event logged for any state but kFailed would show up.
        library.libraryError = "no account";
        // An earlier round may have ended the task, so it is installed anew for each state.
        task->InstallTask(0);
        EXPECT_EQ(Run(), c.answer);
        EXPECT_EQ(!idle->HasTask(task.get()), c.ends);
        EXPECT_EQ(library.tokenChecksStopped, c.ends);
        using Events = std::vector<std::pair<std::string, std::string>>;
        const Events expected = c.logsInit ? Events{{"Init", "no account"}} : Events{};
        EXPECT_EQ(library.libraryEvents, expected);
    }
}

TEST(FarlightLauncherIdleTaskTest, EndsAtItsFirstRun)
{
    ExecutionContext context;
    const auto task = FromApplication<IIdleTask>(FarlightLauncherIdleTask::kTaskIID);
    ASSERT_TRUE(task);
    EXPECT_STREQ(task->TaskName(), "FarlightLauncherIdleTask");
    EXPECT_EQ(task->RunTask(0, [] { return false; }), IIdleTask::kEndOfTime);
}

} // namespace
