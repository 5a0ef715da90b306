#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/ErrorCode.h"
#include "plugin/generative/api/ICreativeAssistantUtils.h"
#include "plugin/generative/assistant_utils/AssistantSession.h"
#include "plugin/generative/assistant_utils/ConversationLog.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TySDMEvent;
namespace fenlab::network {
class HttpRequest;
}

/// The AI assistant: one conversation with the prediction service at a time, with the identifiers that the service
/// hands out, the user's credentials, the conversation's log, and the background export of the front document that
/// gives each prompt its context. Its usage events name the workflow "Agentic" and the category "DESKTOP", carry the
/// id of the front document, and go to the host's log of generative usage.
class CreativeAssistantUtils final : public CZqUnknown<ICreativeAssistantUtils> {
public:
    static constexpr int64_t kNoExportPacket = -1;

    explicit CreativeAssistantUtils(IZqUnknown* boss);
    ~CreativeAssistantUtils() override;

    void SetServiceSettings(AssistantServiceSettings settings) override;
    void GetBearerToken(std::string& token) override;
    std::string ProcessPrompt(const std::string& promptInput, const std::string& promptSource) override;
    std::string ParseServiceResponse(const std::string& body, bool showCopyButton) override;
    std::string ProcessResponseText(const std::string& text, bool showCopyButton) override;
    std::string ProcessToolExecution(const std::string& script, bool needsApproval) override;
    std::string ExecuteDataMerge(bool updateInPlace, bool exportPdf, const std::string& mapping) override;
    std::string GetDocumentContent() override;
    [[nodiscard]] std::string GetDocumentContentScript() const override;
    [[nodiscard]] bool IsLocalSetup() const override;
    void ClearConversation() override;
    std::string ApproveScript() override;
    std::string RejectScript() override;
    std::string ExecuteToolCall(const std::string& toolCall) override;
    void OpenSampleDocument() override;
    void SendFeedbackAnalytics(const std::string& feedbackType, const std::string& optionsString,
                               const std::string& textFeedback, const std::string& userPrompt,
                               const std::string& aiResponse, const std::string& closeKind) override;
    void StartDocumentExport() override;
    std::string WaitForDocumentExport() override;
    void ExportDocumentContext(std::function<void(const std::string&)> callback) override;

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
    void LogAssistantUsageEvent(TySDMEvent event, const IDocument* document, bool flag) override;

    /// Where the requests go: the deployment's service, unless settings were given since.
    [[nodiscard]] const AssistantServiceSettings& GetServiceSettings() const { return m_session.GetSettings(); }
    /// Runs a generated script in the engine "main" as one step of Edit > Undo (taken back when it fails), tells the
    /// service how it went, and answers the panel's reply to the service's answer. Exceptions pass to the caller.
    std::string ExecuteScript(const std::string& script);
    /// Sends the service the outcome of the last script run; its raw answer, or empty when there is none.
    std::string RequestToolResponse(bool success, const std::string& executionResult, const std::string& error);

    // The steps of the data-merge tool. Each answers a text that begins with "Success:" when it succeeded.

    /// Makes sure the front document has a data source: the first uploaded CSV, tab-delimited or XML file, or the
    /// one it has already when nothing was uploaded.
    std::string DoLoadFile();
    /// Turns the service's field mapping (a JSON object's text) into placeholders of the front document.
    std::string DoSmartMappingUsingScripting(const std::string& mappingJson);
    /// Merges the front document's records: to a PDF file (whose path goes to `pdfPath`), as the records preview in
    /// place, or into new documents.
    std::string DoPerformMerge(bool updateInPlace, bool pdfExport, std::string& pdfPath);
    std::string DoMergeInPlace(IDocument* document);
    std::string DoCreateMergedDocument(IDocument* document);
    std::string DoDataMergePDFExport(IDocument* document, std::string& pdfPath);
    /// Switches the document's records preview on at `recordNumber` (from 1) or off, as one step of Edit > Undo.
    static ErrorCode SetPreviewState(IDocument* document, bool enablePreview, int32_t recordNumber);

    /// The generated script that waits for the user's approval; empty when none does.
    [[nodiscard]] const std::string& GetPendingScript() const { return m_pendingScript; }
    /// The files attached to the latest prompt, full paths in the order attached.
    [[nodiscard]] const std::vector<std::string>& GetUploadedFiles() const { return m_uploadedFiles; }
    [[nodiscard]] const std::string& GetConversationId() const { return m_conversationId; }
    [[nodiscard]] const std::string& GetQueryId() const { return m_queryId; }
    [[nodiscard]] const std::string& GetToolCallId() const { return m_toolCallId; }
    [[nodiscard]] const std::string& GetConversationsUri() const { return m_conversationsUri; }
    [[nodiscard]] const AssistantSession& GetSession() const { return m_session; }
    [[nodiscard]] const ConversationLog& GetLog() const { return m_log; }
    [[nodiscard]] int64_t GetExportPacketId() const { return m_exportPacketId; }
    [[nodiscard]] const std::string& GetExportResult() const;
    [[nodiscard]] ErrorCode GetExportStatus() const;

    /// What one export works on and leaves. Each export has its own, so that starting another while one runs
    /// changes nothing under the earlier one's jobs.
    struct ExportPacket;

private:
    /// The tool that a reply asks for, read from its "tool_execution".
    struct ToolRequest {
        std::string script;
        bool needsApproval = false;
        bool hasCppParameter = false;
        bool updateInPlace = false;
        bool exportPdf = false;
        std::string mapping;
    };

    /// The work of an export on the worker: the package written from the snapshot, then read into the context.
    static void RunDocumentExport(ExportPacket& packet);
    static void BuildDocumentContext(ExportPacket& packet);
    /// On the main thread, once the packet's job has ended.
    void DeliverDocumentContext(const std::shared_ptr<ExportPacket>& packet);
    void FailExport(std::string error, ErrorCode status);
    /// A request to the prediction service with its URL and headers, in the service's order; `headers` gets them too,
    /// for the log.
    std::shared_ptr<fenlab::network::HttpRequest> NewServiceRequest(const std::string& token,
                                                                    const std::string& boundary,
                                                                    std::map<std::string, std::string>& headers) const;

    std::string m_conversationId;
    std::string m_queryId;
    std::string m_toolCallId;
    std::vector<std::string> m_uploadedFiles;
    ConversationLog m_log;
    AssistantSession m_session;
    std::string m_pendingScript;
    std::string m_assetId;
    std::string m_userAuthToken;
    std::string m_conversationsUri;
    std::shared_ptr<ExportPacket> m_export;
    int64_t m_exportPacketId = kNoExportPacket;
    std::function<void(const std::string&)> m_exportCallback;
    /// Lets a completion that arrives after the assistant has gone know it.
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};
