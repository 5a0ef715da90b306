/*
 * Stands in for the workflow service in tests. The service object keeps nothing itself: both it
 * and the test work on the one TestWorkflowServiceState, where the test sets answers beforehand
 * and afterwards reads the requests or reports through a stored reporter. Nothing here locks the
 * state, so test and service calls must not overlap across threads.
 */
#pragma once

#include "hostlib/generative/IOrakuWorkflowService.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The AI service as the tests run it: it answers the step count and the start that they set, keeps each run's
/// reporter so that a test can report in the run's name, and notes what it was asked.
struct TestWorkflowServiceState {
    // Empty makes GetStepCount fail with kGenericError.
    std::optional<std::uint64_t> steps = 3;
    OrakuTypes::ErrorCode startResult = OrakuTypes::ErrorCode::kSuccess;
    std::map<std::string, std::shared_ptr<IOrakuWorkflowService::Reporter>> runs;
    std::vector<std::string> requests;
    std::string lastRun;

    static TestWorkflowServiceState& Get()
    {
        static TestWorkflowServiceState state;
        return state;
    }
    void Reset() { *this = TestWorkflowServiceState(); }
    // Needs a successful Start since the last Reset; without one, at finds no run and throws.
    [[nodiscard]] IOrakuWorkflowService::Reporter& Last() { return *runs.at(lastRun); }
};

class TestWorkflowService final : public CZqUnknown<IOrakuWorkflowService> {
public:
    using CZqUnknown::CZqUnknown;

    OrakuTypes::ErrorCode GetStepCount(OrakuTypes::WorkflowType, OrakuTypes::WorkflowMode,
                                       std::uint64_t& count) const override
    {
        const auto& state = TestWorkflowServiceState::Get();
        // On failure count is left as the caller had it.
        if (!state.steps)
            return OrakuTypes::ErrorCode::kGenericError;
        count = *state.steps;
        return OrakuTypes::ErrorCode::kSuccess;
    }
    OrakuTypes::ErrorCode Start(const std::string& run, OrakuTypes::WorkflowType type, OrakuTypes::WorkflowMode,
                                std::shared_ptr<OrakuTypes::AbstractWorkflowInput>,
                                std::shared_ptr<OrakuTypes::AbstractWorkflowOptions>,
                                std::shared_ptr<Reporter> reporter) override
    {
        auto& state = TestWorkflowServiceState::Get();
        // Noted before the result is chosen, so a refused start is listed too, though it leaves
        // runs and lastRun unchanged.
        state.requests.push_back("start " + std::to_string(static_cast<int>(type)));
        if (state.startResult != OrakuTypes::ErrorCode::kSuccess)
            return state.startResult;
        state.runs[run] = std::move(reporter);
        state.lastRun = run;
        return OrakuTypes::ErrorCode::kSuccess;
    }
    OrakuTypes::ErrorCode Retry(const std::string& run) override
    {
        TestWorkflowServiceState::Get().requests.push_back("retry " + run);
        return OrakuTypes::ErrorCode::kSuccess;
    }
    void Stop(const std::string& run) override { TestWorkflowServiceState::Get().requests.push_back("stop " + run); }
};
