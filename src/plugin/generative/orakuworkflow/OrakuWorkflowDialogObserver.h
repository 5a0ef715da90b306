#pragma once

#include "hostlib/dialogs/CDialogObserver.h"
#include "hostlib/generative/OrakuTypes.h"

#include <memory>
#include <string>

/// Starts the AI workflow as the dialog opens (or once the user consents), follows its reports from page to page,
/// and answers the OK button by what it reads: Continue starts, Retry retries, Close cancels.
class OrakuWorkflowDialogObserver final : public CDialogObserver {
public:
    using CDialogObserver::CDialogObserver;
    ~OrakuWorkflowDialogObserver() override;

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    OrakuTypes::ErrorCode StartWorkflow();
    void OnWorkflowProgress(std::uint64_t step, std::uint64_t percent, ZqString message);
    void OnWorkflowCompleted(bool cancel, std::shared_ptr<OrakuTypes::AbstractWorkflowOutput> output);
    bool OnWorkflowError(OrakuTypes::ErrorCode code);
    void RetryWorkflow();
    /// A workflow started earlier reaches this dialog no more: the functions that the manager shares are emptied.
    void DisarmWorkflowCallbacks();

private:
    void SetErrorCode(OrakuTypes::ErrorCode code);

    std::shared_ptr<OrakuTypes::ProgressFunction> progress_;
    std::shared_ptr<OrakuTypes::CompletionFunction> completion_;
    std::shared_ptr<OrakuTypes::ErrorFunction> error_;
    std::string requestId_;
};
