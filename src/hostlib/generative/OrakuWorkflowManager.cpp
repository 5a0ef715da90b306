#include "hostlib/generative/OrakuWorkflowManager.h"

#include "hostlib/generative/IOrakuWorkflowService.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/core/MainThread.h"

#include <utility>

using namespace OrakuTypes;
using WorkflowError = OrakuTypes::ErrorCode;

namespace {

/// Calls a copy of the function, so that its owner may empty it, or go, while it runs.
template <class Function, class... Arguments>
auto CallArmed(const std::shared_ptr<Function>& function, Arguments&&... arguments)
{
    const Function call = *function;
    return call(std::forward<Arguments>(arguments)...);
}

template <class Function>
bool IsArmed(const std::shared_ptr<Function>& function)
{
    return function && *function;
}

} // namespace

/// Hands the service's reports of one run to the main thread, where the manager finds the run again by its name: a
/// report of a run that has been cancelled meanwhile finds none.
class OrakuWorkflowManager::Reporter final : public IOrakuWorkflowService::Reporter {
public:
    explicit Reporter(std::string id)
        : id_(std::move(id))
    {
    }

    void Progress(std::uint64_t step, std::uint64_t percent, const ZqString& message) override
    {
        lumocore::threads::AsyncCallFromMainThread(
            [id = id_, step, percent, message] { GetInstance().OnProgress(id, step, percent, message); });
    }
    void Completed(bool cancel, std::shared_ptr<AbstractWorkflowOutput> output) override
    {
        lumocore::threads::AsyncCallFromMainThread(
            [id = id_, cancel, output = std::move(output)] { GetInstance().OnCompleted(id, cancel, output); });
    }
    void Failed(WorkflowError code) override
    {
        lumocore::threads::AsyncCallFromMainThread([id = id_, code] { GetInstance().OnFailed(id, code); });
    }

private:
    std::string id_;
};

OrakuWorkflowManager& OrakuWorkflowManager::GetInstance()
{
    static OrakuWorkflowManager manager;
    return manager;
}

WorkflowError OrakuWorkflowManager::GetWorkflowSteps(WorkflowType type, const WorkflowMode& mode,
                                                     std::uint64_t& count) const
{
    const Utils<IOrakuWorkflowService> service;
    if (!service)
        return WorkflowError::kServiceUnavailable;
    return service->GetStepCount(type, mode, count);
}

WorkflowError OrakuWorkflowManager::AsyncStartWorkflow(WorkflowType type, WorkflowMode mode,
                                                       std::shared_ptr<AbstractWorkflowInput> input,
                                                       const OrakuWorkflowFunctions& functions,
                                                       std::shared_ptr<AbstractWorkflowOptions> options,
                                                       std::string& requestId)
{
    // The recovery of a document works on its file; without one there is nothing to send.
    if (type == WorkflowType::kDocument_RecoverCorruptDoc && !dynamic_cast<const TyFileWorkflowInput*>(input.get()))
        return WorkflowError::kInvalidInput;
    const Utils<IOrakuWorkflowService> service;
    if (!service)
        return WorkflowError::kServiceUnavailable;
    const std::string id = "workflow-" + std::to_string(++lastRun_);
    // Known before the service starts, so that no report can come before it.
    runs_[id] = Run{type, functions};
    const WorkflowError started =
        service->Start(id, type, mode, std::move(input), std::move(options), std::make_shared<Reporter>(id));
    if (started != WorkflowError::kSuccess) {
        runs_.erase(id);
        return started;
    }
    requestId = id;
    return WorkflowError::kSuccess;
}

WorkflowError OrakuWorkflowManager::RetryWorkflow(WorkflowType type, const std::string& workflowId)
{
    const auto run = runs_.find(workflowId);
    if (run == runs_.end() || run->second.type != type)
        return WorkflowError::kUnknownWorkflow;
    const Utils<IOrakuWorkflowService> service;
    if (!service)
        return WorkflowError::kServiceUnavailable;
    return service->Retry(workflowId);
}

WorkflowError OrakuWorkflowManager::CancelWorkflow(WorkflowType type, const std::string& workflowId)
{
    const auto run = runs_.find(workflowId);
    if (run == runs_.end())
        return WorkflowError::kSuccess;
    if (run->second.type != type)
        return WorkflowError::kUnknownWorkflow;
    const auto cancellation = run->second.functions.cancellation;
    runs_.erase(run);
    if (const Utils<IOrakuWorkflowService> service; service)
        service->Stop(workflowId);
    if (IsArmed(cancellation))
        lumocore::threads::AsyncCallFromMainThread([cancellation] {
            if (IsArmed(cancellation))
                CallArmed(cancellation);
        });
    return WorkflowError::kSuccess;
}

void OrakuWorkflowManager::CancelAllWorkflows()
{
    const auto runs = std::exchange(runs_, {});
    if (const Utils<IOrakuWorkflowService> service; service)
        for (const auto& [id, run] : runs)
            service->Stop(id);
}

void OrakuWorkflowManager::OnProgress(const std::string& id, std::uint64_t step, std::uint64_t percent,
                                      const ZqString& message)
{
    const auto run = runs_.find(id);
    if (run == runs_.end())
        return;
    if (const auto progress = run->second.functions.progress; IsArmed(progress))
        CallArmed(progress, step, percent, message);
}

void OrakuWorkflowManager::OnCompleted(const std::string& id, bool cancel,
                                       std::shared_ptr<AbstractWorkflowOutput> output)
{
    const auto run = runs_.find(id);
    if (run == runs_.end())
        return;
    const auto completion = run->second.functions.completion;
    // Finished with an output, it has nothing left to retry or cancel; one that is to be cancelled waits for that.
    if (!cancel)
        runs_.erase(run);
    if (IsArmed(completion))
        CallArmed(completion, cancel, std::move(output));
}

void OrakuWorkflowManager::OnFailed(const std::string& id, WorkflowError code)
{
    const auto run = runs_.find(id);
    if (run == runs_.end())
        return;
    const auto error = run->second.functions.error;
    if (IsArmed(error) && CallArmed(error, code))
        runs_.erase(id);
}
