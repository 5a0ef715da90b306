#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"

#include <vector>

class TySDMEvent;

/// The assistant's usage events: each names the workflow "Agentic" and the category "DESKTOP", carries the id of the
/// front document, and goes to the host's log of generative usage.
class CreativeAssistantUtils final : public CZqUnknown<ICreativeAssistantUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void LogAssistantLaunch(const std::string& viewType) override;
    void LogAssistantEntryPoint(ActionID action) override;
    void LogChatPanelClosed() override;
    void LogPromptInitiated(const std::string& promptInput, const std::string& promptSource) override;
    void LogApprovalRendered(const std::string& approvalMessage) override;
    void LogApprovalClicked(const std::string& action, const std::string& approvalMessage) override;
    void LogOnboardingClosed(const std::string& subtype) override;
    void LogOnboardingRendered(const std::string& subtype, const std::string& viewType) override;
    void LogChatPanelClick(const std::string& value) override;
    void LogAIAssistantFeedbackDialogRenderedAnalytics(const std::string& feedbackType) override;
    void LogPromptLimitReached(const std::string& name, const std::string& size) override;

    /// The files attached to the latest prompt, full paths in the order attached.
    [[nodiscard]] const std::vector<std::string>& GetUploadedFiles() const { return m_uploadedFiles; }

private:
    static void LogAssistantUsageEvent(TySDMEvent event);

    std::vector<std::string> m_uploadedFiles;
};
