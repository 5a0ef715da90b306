/*
 * Plays the part of a workflow service and checks how the manager relays its reports to the
 * functions that a starter supplies. The fake Service files the reporter of each accepted run in
 * Runs and the id of each stopped run in Stopped, and the tests call those reporters by hand. A
 * report reaches reports_ only when the main loop runs, so tests wait with Await or RunUntil
 * before they check. Both containers are static and outlive a test, which is why the fixture
 * empties them first.
 */
#include "hostlib/generative/OrakuWorkflowManager.h"
#include "hostlib/generative/IOrakuWorkflowService.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/lumo/core/MainThread.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using OrakuTypes::ErrorCode;
using OrakuTypes::WorkflowMode;
using OrakuTypes::WorkflowType;

// Static because the test never holds the service object itself: this is the only way from a run's
// id to its reporter.
std::map<std::string, std::shared_ptr<IOrakuWorkflowService::Reporter>>& Runs()
{
    static std::map<std::string, std::shared_ptr<IOrakuWorkflowService::Reporter>> runs;
    return runs;
}
std::vector<std::string>& Stopped()
{
    static std::vector<std::string> stopped;
    return stopped;
}

class Service final : public CZqUnknown<IOrakuWorkflowService> {
public:
    using CZqUnknown::CZqUnknown;

    ErrorCode GetStepCount(WorkflowType, WorkflowMode, std::uint64_t& count) const override
    {
        // The same count for any workflow; the first test expects this 2 back from the manager.
        count = 2;
        return ErrorCode::kSuccess;
    }
    ErrorCode Start(const std::string& run, WorkflowType type, WorkflowMode,
                    std::shared_ptr<OrakuTypes::AbstractWorkflowInput>,
                    std::shared_ptr<OrakuTypes::AbstractWorkflowOptions>, std::shared_ptr<Reporter> reporter) override
    {
        // An unknown workflow is refused, as the service does.
        if (static_cast<int>(type) > 9)
            return ErrorCode::kInvalidInput;
        // Reached only by accepted runs. Type 12 is refused above, since 12 > 9, and leaves no
        // entry here.
        Runs()[run] = std::move(reporter);
        return ErrorCode::kSuccess;
    }
    ErrorCode Retry(const std::string&) override { return ErrorCode::kSuccess; }
    void Stop(const std::string& run) override { Stopped().push_back(run); }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<Service>()}};

class WorkflowManagerTest : public MainLoopTest {
protected:
    WorkflowManagerTest()
    {
        Runs().clear();
        Stopped().clear();
    }

    /// Starts a workflow whose reports are noted on the thread that gets them.
    std::string Start(WorkflowType type = WorkflowType::kImage_AutoCrop)
    {
        functions_.progress =
            std::make_shared<OrakuTypes::ProgressFunction>([this](std::uint64_t step, std::uint64_t percent, ZqString) {
                reports_.push_back(std::to_string(step) + "/" + std::to_string(percent));
                // Once false it stays false, so one call on a wrong thread is still seen at the
                // end.
                onMain_ = onMain_ && lumocore::threads::CurrentThreadIsMainThread();
            });
        functions_.error = std::make_shared<OrakuTypes::ErrorFunction>([this](ErrorCode code) {
            reports_.push_back("error " + std::to_string(static_cast<int>(code)));
            // The answer decides what becomes of the run: true makes the manager forget it, false
            // keeps it for a retry or a cancel.
            return forgetOnError_;
        });
        functions_.completion = std::make_shared<OrakuTypes::CompletionFunction>(
            [this](bool cancel, std::shared_ptr<OrakuTypes::AbstractWorkflowOutput>) {
                reports_.push_back(cancel ? "abandoned" : "done");
            });
        functions_.cancellation =
            std::make_shared<OrakuTypes::CancellationFunction>([this] { reports_.push_back("cancelled"); });
        std::string id;
        // The id comes back through the last argument and is also the key under which Service
        // filed the reporter.
        EXPECT_EQ(manager_.AsyncStartWorkflow(type, WorkflowMode::kDefault, nullptr, functions_, nullptr, id),
                  ErrorCode::kSuccess);
        return id;
    }
    /// Runs what the main thread was handed until `count` reports have come.
    bool Await(std::size_t count)
    {
        // The count is the total since the test began, not the number of new reports: after two
        // earlier reports, Await(3) waits for one more. It gives up after five seconds.
        return loop_->RunUntil([&] { return reports_.size() >= count; }, std::chrono::seconds(5));
    }

    ExecutionContext context_;
    OrakuWorkflowManager& manager_ = OrakuWorkflowManager::GetInstance();
    OrakuTypes::OrakuWorkflowFunctions functions_;
    std::vector<std::string> reports_;
    bool onMain_ = true;
    bool forgetOnError_ = false;
};

TEST_F(WorkflowManagerTest, HandsReportsFromAnyThreadToTheMainThreadInTheirOrder)
{
    const std::string id = Start();
    std::uint64_t steps = 0;
    EXPECT_EQ(manager_.GetWorkflowSteps(WorkflowType::kImage_AutoCrop, WorkflowMode::kDefault, steps),
              ErrorCode::kSuccess);
    EXPECT_EQ(steps, 2U);
    // The reporter is copied into the lambda on the main thread, so the service's thread never
    // touches the map.
    std::thread service([reporter = Runs().at(id)] {
        reporter->Progress(1, 0, ZqString());
        reporter->Progress(1, 50, ZqString());
        reporter->Progress(2, 0, ZqString());
        reporter->Completed(false, nullptr);
    });
    // After the join all four reports have been made, so an empty reports_ shows that they are
    // waiting for the main loop.
    service.join();
    // Nothing is called on the service's thread.
    EXPECT_TRUE(reports_.empty());
    ASSERT_TRUE(Await(4));
    EXPECT_THAT(reports_, testing::ElementsAre("1/0", "1/50", "2/0", "done"));
    EXPECT_TRUE(onMain_);
    // Completion ends the run as far as the manager is concerned.
    EXPECT_FALSE(manager_.IsRunning(id));
}

TEST_F(WorkflowManagerTest, NeverCallsAFunctionThatWasEmptiedMeanwhile)
{
    const std::string id = Start();
    const auto reporter = Runs().at(id);
    reporter->Progress(1, 0, ZqString());
    reporter->Failed(ErrorCode::kTimeout);
    // The starter has gone: it empties the functions that it shares with the manager.
    *functions_.progress = nullptr;
    *functions_.error = nullptr;
    // The progress and the error were reported before the functions were emptied, so the check has
    // to come at the time of the call. As reports keep their order, the arrival of "done" means
    // that those two have already been passed over.
    reporter->Completed(false, nullptr);
    ASSERT_TRUE(Await(1));
    EXPECT_THAT(reports_, testing::ElementsAre("done"));
}

TEST_F(WorkflowManagerTest, AWorkflowWithAnErrorWaitsForARetryOrACancelUnlessItsStarterIsDoneWithIt)
{
    const std::string kept = Start();
    Runs().at(kept)->Failed(ErrorCode::kTimeout);
    ASSERT_TRUE(Await(1));
    EXPECT_EQ(manager_.RetryWorkflow(WorkflowType::kImage_AutoCrop, kept), ErrorCode::kSuccess);
    // A retry names the workflow by its type too.
    EXPECT_EQ(manager_.RetryWorkflow(WorkflowType::kText_AutoStyling, kept), ErrorCode::kUnknownWorkflow);
    EXPECT_EQ(manager_.CancelWorkflow(WorkflowType::kText_AutoStyling, kept), ErrorCode::kUnknownWorkflow);
    EXPECT_EQ(manager_.CancelWorkflow(WorkflowType::kImage_AutoCrop, kept), ErrorCode::kSuccess);
    ASSERT_TRUE(Await(2));
    EXPECT_THAT(reports_, testing::ElementsAre("error 15", "cancelled"));
    // One entry only: the cancel with the wrong type did not reach the service.
    EXPECT_THAT(Stopped(), testing::ElementsAre(kept));

    forgetOnError_ = true;
    const std::string forgotten = Start();
    Runs().at(forgotten)->Failed(ErrorCode::kServerError);
    ASSERT_TRUE(Await(3));
    // The error function answered true this time, so the run is gone and a retry no longer finds
    // it.
    EXPECT_FALSE(manager_.IsRunning(forgotten));
    EXPECT_EQ(manager_.RetryWorkflow(WorkflowType::kImage_AutoCrop, forgotten), ErrorCode::kUnknownWorkflow);
}

TEST_F(WorkflowManagerTest, CancellingWhatDoesNotRunSucceedsAndReportsNothing)
{
    EXPECT_EQ(manager_.CancelWorkflow(WorkflowType::kImage_AutoCrop, ""), ErrorCode::kSuccess);
    const std::string id = Start();
    Runs().at(id)->Completed(false, nullptr);
    ASSERT_TRUE(Await(1));
    EXPECT_EQ(manager_.CancelWorkflow(WorkflowType::kImage_AutoCrop, id), ErrorCode::kSuccess);
    // The run had completed, so the cancel succeeds without asking the service to stop anything.
    EXPECT_TRUE(Stopped().empty());
    // A report after a cancel finds no workflow.
    const std::string cancelled = Start();
    const auto reporter = Runs().at(cancelled);
    EXPECT_EQ(manager_.CancelWorkflow(WorkflowType::kImage_AutoCrop, cancelled), ErrorCode::kSuccess);
    reporter->Progress(1, 0, ZqString());
    // Calls handed over run in their order: once this one has, the report has come too.
    bool drained = false;
    lumocore::threads::AsyncCallFromMainThread([&drained] { drained = true; });
    ASSERT_TRUE(loop_->RunUntil([&drained] { return drained; }));
    EXPECT_THAT(reports_, testing::ElementsAre("done", "cancelled"));
}

TEST_F(WorkflowManagerTest, AtTheSessionsEndEveryWorkflowStopsWithoutCallingItsFunctions)
{
    const std::string first = Start();
    const auto reporter = Runs().at(first);
    const std::string second = Start(WorkflowType::kText_AutoStyling);
    manager_.CancelAllWorkflows();
    // The order in which the runs are stopped is left open.
    EXPECT_THAT(Stopped(), testing::UnorderedElementsAre(first, second));
    EXPECT_FALSE(manager_.IsRunning(first) || manager_.IsRunning(second));
    // The manager holds none of the functions any more.
    EXPECT_EQ(functions_.progress.use_count(), 1);
    reporter->Progress(1, 0, ZqString());
    bool drained = false;
    lumocore::threads::AsyncCallFromMainThread([&drained] { drained = true; });
    ASSERT_TRUE(loop_->RunUntil([&drained] { return drained; }));
    EXPECT_TRUE(reports_.empty());
}

TEST_F(WorkflowManagerTest, RefusesARecoveryWithoutAFileAndWhatTheServiceRefuses)
{
    std::string id;
    EXPECT_EQ(manager_.AsyncStartWorkflow(WorkflowType::kDocument_RecoverCorruptDoc, WorkflowMode::kDefault, nullptr,
                                          functions_, nullptr, id),
              ErrorCode::kInvalidInput);
    EXPECT_EQ(manager_.AsyncStartWorkflow(WorkflowType(12), WorkflowMode::kDefault, nullptr, functions_, nullptr, id),
              ErrorCode::kInvalidInput);
    // Neither refusal writes an id, and no reporter was kept for either.
    EXPECT_TRUE(id.empty());
    EXPECT_TRUE(Runs().empty());
}

} // namespace
