// The script tool: a script that the prediction service generates runs in the host's engine "main", at once or once the
// user has approved it, and its outcome goes back to the service as a tool response.
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IOmbrelUtils.h"
#include "platform/fenlab/network/HttpRequest.h"
#include "plugin/generative/assistant_utils/AssistantText.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"
#include "plugin/generative/assistant_utils/PredictionRequest.h"
#include "plugin/generative/assistant_utils/RequestDump.h"
#include "plugin/generative/assistant_utils/ScriptTool.h"

#include <chrono>

namespace {

constexpr char kApprovalQuestion[] = "This action may delete some content. Are you sure you want to proceed?";

} // namespace

namespace ScriptTool {

Run RunScript(const std::string& script)
{
    Run run;
    // The script's changes are one step of Edit > Undo, kept only when the whole script succeeds.
    CmdUtils::AbortableSequence sequence;
    const Utils<IOmbrelUtils> ombrel;
    if (!ombrel)
        return run;
    run.available = true;
    ZqString text;
    text.SetUTF8String(script);
    ZqString result;
    ZqString error;
    run.code = int(ombrel->RunScript("main", text, {}, result, error));
    if (run.code == int(kSuccess)) {
        run.success = true;
        run.result = result.GetUTF8String();
        sequence.End();
    } else {
        run.error = error.GetUTF8String();
        sequence.Abort();
    }
    return run;
}

} // namespace ScriptTool

std::string CreativeAssistantUtils::ProcessToolExecution(const std::string& script, bool needsApproval)
{
    if (!needsApproval)
        return ExecuteScript(script);
    m_pendingScript = script;
    return std::string("{\"status\":\"approval_required\",\"content\":\"") + kApprovalQuestion + "\",\"script\":\""
           + AssistantText::EscapeJsonString(script) + "\",\"show_copy_button\":\"false\"}";
}

std::string CreativeAssistantUtils::ExecuteScript(const std::string& script)
{
    std::string resultText = "Script execution failed";
    std::string errorText = "null";
    const ScriptTool::Run run = ScriptTool::RunScript(script);
    if (run.available && run.success) {
        resultText = run.result.empty() ? "Script executed successfully in Tessary"
                                        : "Script executed successfully. Result: " + run.result;
    } else if (run.available) {
        errorText = run.error;
        resultText = "Script execution failed in Tessary with error code: " + std::to_string(run.code);
    }
    const std::string answer = RequestToolResponse(run.success, resultText, errorText);
    return ParseServiceResponse(answer, false);
}

std::string CreativeAssistantUtils::RequestToolResponse(bool success, const std::string& executionResult,
                                                        const std::string& error)
{
    std::string token;
    GetBearerToken(token);
    try {
        const int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        const std::string boundary = PredictionRequest::ToolResponseBoundary(now);
        std::map<std::string, std::string> headers;
        const auto request = NewServiceRequest(token, boundary, headers);
        const std::string json = PredictionRequest::BuildToolResponseJson({
            .engineId = m_session.GetSettings().engineId,
            .conversationId = m_conversationId,
            .queryId = m_queryId,
            .success = success,
            .executionResult = executionResult,
            .error = error,
            .toolCallId = m_toolCallId,
            .assetId = m_assetId,
            .userAuthToken = m_userAuthToken,
            .conversationsUri = m_conversationsUri,
        });
        request->SetBody(PredictionRequest::MultipartBody(json, boundary));
        // The dump shows the JSON from its first line to its last; the line feed after it is not part of that.
        DumpRequestAsCurl(m_log, "POST", request->GetUrl(), headers, request->GetBody(),
                          json.substr(0, json.size() - 1), m_userAuthToken);
        const int code = request->Perform();
        const auto response = request->GetResponse();
        if (code == 200 && response) {
            std::string body = response->GetBody();
            m_log.WriteLogLine(body);
            return body;
        }
    } catch (const std::exception&) {
        // As an answer that did not come.
    }
    return {};
}
