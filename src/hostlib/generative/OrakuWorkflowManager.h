#pragma once

#include "hostlib/generative/OrakuTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

/// Runs the AI workflows through the AI service (`IOrakuWorkflowService`): starts them, retries and cancels them, and
/// hands each report of the service to the functions that the workflow's starter gave, on the main thread. A function
/// that is missing or has been emptied meanwhile is not called, so that a starter that has gone can leave its
/// functions behind emptied. Used on the main thread only.
class OrakuWorkflowManager {
public:
    static OrakuWorkflowManager& GetInstance();

    OrakuWorkflowManager(const OrakuWorkflowManager&) = delete;
    OrakuWorkflowManager& operator=(const OrakuWorkflowManager&) = delete;

    /// `count` is left as it was when the service does not answer.
    OrakuTypes::ErrorCode GetWorkflowSteps(OrakuTypes::WorkflowType type, const OrakuTypes::WorkflowMode& mode,
                                           std::uint64_t& count) const;
    /// Success when the service took the workflow; `requestId` then names it for a retry or a cancel, and the first
    /// report comes later, never during this call.
    OrakuTypes::ErrorCode AsyncStartWorkflow(OrakuTypes::WorkflowType type, OrakuTypes::WorkflowMode mode,
                                             std::shared_ptr<OrakuTypes::AbstractWorkflowInput> input,
                                             const OrakuTypes::OrakuWorkflowFunctions& functions,
                                             std::shared_ptr<OrakuTypes::AbstractWorkflowOptions> options,
                                             std::string& requestId);
    /// A workflow that reported an error runs again from the step that failed.
    OrakuTypes::ErrorCode RetryWorkflow(OrakuTypes::WorkflowType type, const std::string& workflowId);
    /// The workflow reports no more but its cancellation. Cancelling what does not run (it has finished, or never
    /// started) succeeds; naming a workflow of another type does not.
    OrakuTypes::ErrorCode CancelWorkflow(OrakuTypes::WorkflowType type, const std::string& workflowId);

    /// Stops every workflow and lets go of its functions, calling none of them: the session ends, and the functions'
    /// code may go with the plug-in that gave them.
    void CancelAllWorkflows();

    /// Whether the workflow is known: started, and neither finished nor cancelled.
    [[nodiscard]] bool IsRunning(const std::string& workflowId) const { return runs_.contains(workflowId); }

private:
    class Reporter;
    struct Run {
        OrakuTypes::WorkflowType type{};
        OrakuTypes::OrakuWorkflowFunctions functions;
    };

    OrakuWorkflowManager() = default;

    void OnProgress(const std::string& id, std::uint64_t step, std::uint64_t percent, const ZqString& message);
    void OnCompleted(const std::string& id, bool cancel, std::shared_ptr<OrakuTypes::AbstractWorkflowOutput> output);
    void OnFailed(const std::string& id, OrakuTypes::ErrorCode code);

    std::map<std::string, Run> runs_;
    std::uint64_t lastRun_ = 0;
};
