#pragma once

#include "hostlib/generative/TySDMEvent.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "plugin/generative/api/AssistantServiceSettings.h"

#include <functional>
#include <string>

class IDocument;

/// On the utilities boss: the AI assistant. Its panel's actions arrive here on the main thread, and each answers the
/// panel with a UTF-8 text, as a rule a JSON object. The assistant holds one conversation at a time. An
/// implementation that stands in for a part of it need override only that part.
class ICreativeAssistantUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91315};

    /// The signed-in user's bearer token; empty when there is none.
    virtual void GetBearerToken(std::string& token) { token.clear(); }
    /// A prompt from the panel: plain text, or the prompt object with its attachments. `promptSource` is "user",
    /// "preset" or "suggestion". Sends it, with the front document's context, and answers the panel's reply; blocks
    /// until the service has answered.
    virtual std::string ProcessPrompt(const std::string& /*promptInput*/, const std::string& /*promptSource*/)
    {
        return {};
    }
    /// The panel's reply to a raw multipart answer of the service.
    virtual std::string ParseServiceResponse(const std::string& /*body*/, bool /*showCopyButton*/) { return {}; }
    /// {"status":"support","content":TEXT,"show_copy_button":"true" or "false"}.
    virtual std::string ProcessResponseText(const std::string& /*text*/, bool /*showCopyButton*/) { return {}; }
    /// A generated script that the service asks to run. The script tool's handling lives with the tools; without it
    /// the reply is empty.
    virtual std::string ProcessToolExecution(const std::string& /*script*/, bool /*needsApproval*/) { return {}; }
    /// The data-merge tool's reply without its closing brace. Likewise empty without the tool.
    virtual std::string ExecuteDataMerge(bool /*updateInPlace*/, bool /*exportPdf*/, const std::string& /*mapping*/)
    {
        return {};
    }
    /// A description of the front document's first page and of the selection, made by a script.
    virtual std::string GetDocumentContent() { return {}; }
    [[nodiscard]] virtual std::string GetDocumentContentScript() const { return {}; }
    /// Whether requests go to the local development server (the feature cookie 59 says so).
    [[nodiscard]] virtual bool IsLocalSetup() const { return false; }
    /// Ends the conversation: its log is closed and the next prompt starts another, with a new service session.
    virtual void ClearConversation() { }
    /// Runs the generated script that waits for the user's approval, and answers the panel's reply.
    virtual std::string ApproveScript() { return {}; }
    /// Drops the script that waits for approval and tells the service that the user would not run it; its reply.
    virtual std::string RejectScript() { return {}; }
    /// Runs a tool that the panel asks for, described as {"tool_name", "script", "attached_file_paths",
    /// "cppParameter"}; answers {"success", "result", "error", "execution_time_ms"}.
    virtual std::string ExecuteToolCall(const std::string& /*toolCall*/) { return {}; }
    /// The feedback dialog's outcome: `feedbackType` "dislike" or a like, `closeKind` "submit" or a cancel.
    virtual void SendFeedbackAnalytics(const std::string& /*feedbackType*/, const std::string& /*optionsString*/,
                                       const std::string& /*textFeedback*/, const std::string& /*userPrompt*/,
                                       const std::string& /*aiResponse*/, const std::string& /*closeKind*/)
    {
    }
    /// Starts exporting a snapshot of the front document in the background, for the next request's context.
    virtual void StartDocumentExport() { }
    /// The context of the export started last (or its error text), once it has ended.
    virtual std::string WaitForDocumentExport() { return {}; }

    /// Reports that the assistant's chat panel was opened from `viewType`, the place the user started from.
    virtual void LogAssistantLaunch(const std::string& viewType) = 0;
    /// The same for a menu action: the File menu's, the Help menu's, a quick action's, or else the Window menu's.
    virtual void LogAssistantEntryPoint(ActionID action) = 0;
    // The panel's own events. An implementation that does not report them need not override these.
    virtual void LogChatPanelClosed() { }
    /// A prompt sent from the panel: its input (plain text or the prompt object) and where it came from ("preset",
    /// "suggestion" or the user's own).
    virtual void LogPromptInitiated(const std::string& /*promptInput*/, const std::string& /*promptSource*/) { }
    virtual void LogApprovalRendered(const std::string& /*approvalMessage*/) { }
    /// `action` "approve" approves; anything else rejects.
    virtual void LogApprovalClicked(const std::string& /*action*/, const std::string& /*approvalMessage*/) { }
    virtual void LogOnboardingClosed(const std::string& /*subtype*/) { }
    virtual void LogOnboardingRendered(const std::string& /*subtype*/, const std::string& /*viewType*/) { }
    /// A click on one of the panel's buttons: "Stop", "New Chat", "Copy" or "Attach" is named in the event.
    virtual void LogChatPanelClick(const std::string& /*value*/) { }
    /// The thank-you of the feedback dialog, after "dislike" or a like.
    virtual void LogAIAssistantFeedbackDialogRenderedAnalytics(const std::string& /*feedbackType*/) { }
    virtual void LogPromptLimitReached(const std::string& /*name*/, const std::string& /*size*/) { }
    /// Exports the front document's context for the panel and calls `callback` with it; a later request replaces an
    /// earlier one's callback.
    virtual void ExportDocumentContext(std::function<void(const std::string&)> /*callback*/) { }
    /// Opens the assistant's sample document, to try the assistant on, with the assistant's panel beside it. Does
    /// nothing while the assistant is switched off or the sample is missing.
    virtual void OpenSampleDocument() { }
    /// Every usage event above goes through here: it gets the identifier of `document`, or without one that of the
    /// document in the view in front, and goes to the host's usage logging with `flag`.
    virtual void LogAssistantUsageEvent(TySDMEvent /*event*/, const IDocument* /*document*/, bool /*flag*/) { }

    /// Where the service is, in place of what the deployment says (which the assistant takes when it is made).
    virtual void SetServiceSettings(AssistantServiceSettings /*settings*/) { }
};
