#pragma once

#include "hostlib/generative/OrakuTypes.h"
#include "hostlib/generative/TySDMEvent.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The AI workflow service as this machine runs it: each workflow reports its steps on the main loop's clock, one
/// report every `kReportMilliseconds`, and ends as its plan says. Nothing reaches a server.
///
/// A run reports, for each step, its start (percent 0, with the step's message) and its middle (percent 50, without
/// one), then its completion with an output that names the workflow. The plans come from "Workflows.txt" in the
/// profile, read at the first start, unless a test sets them: one line for each start or retry, in turn, the last
/// holding for those that follow:
///
///     done               completes with an output
///     abandon            completes without one, for the dialog to cancel
///     refuse CODE        refuses to start, with that error code
///     fail CODE at STEP  reports that error at the start of the step; a retry goes on from there
///
/// A line "steps N" sets how many steps every workflow has (3 unless set); "steps none" makes the count unknown.
/// Lines beginning with "#" are comments.
class LocalWorkflowService {
public:
    static constexpr unsigned kReportMilliseconds = 300;

    [[nodiscard]] static LocalWorkflowService& Instance();

    struct Plan {
        enum class Ending { kDone, kAbandon, kRefuse, kFail } ending = Ending::kDone;
        OrakuTypes::ErrorCode code = OrakuTypes::ErrorCode::kSuccess;
        std::uint64_t failingStep = 0;
    };
    std::vector<Plan> plans;
    bool plansRead = false;
    /// None: the service cannot tell.
    std::optional<std::uint64_t> steps = 3;

    /// What was asked, oldest first: "start TYPE ID", "retry ID", "stop ID".
    std::vector<std::string> requests;
    /// The usage events logged by the features that use the maker's services, each with how it was logged ("event"
    /// or "launch").
    std::vector<std::pair<std::string, TySDMEvent>> events;

    /// How each workflow dialog that the program opened ended, oldest first.
    struct Outcome {
        bool cancelled = false;
        bool completed = false;
        std::int32_t error = 0;
        /// What the workflow produced; empty for nothing.
        std::string output;
    };
    std::vector<Outcome> outcomes;

    /// Reads a plan line; none for a line that is no plan.
    [[nodiscard]] static std::optional<Plan> ParsePlan(const std::string& line);

    /// As at start: no plans, three steps, nothing asked.
    void Reset();
};
