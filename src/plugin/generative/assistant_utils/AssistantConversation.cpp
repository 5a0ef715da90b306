// A prompt's round trip: the request to the prediction service, and what the panel gets of its answer.
#include "platform/fenlab/network/HttpRequest.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/generative/assistant_utils/AssistantText.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"
#include "plugin/generative/assistant_utils/PredictionRequest.h"
#include "plugin/generative/assistant_utils/RequestDump.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

constexpr char kUnknownError[] = "I encountered an unknown error while processing your request. Please try again.";
constexpr char kServicePart[] = "Content-Disposition: form-data; name=\"output\"";
constexpr char kLocalPart[] = "Content-Disposition: form-data; name=\"contentAnalyzerResponses\"";
constexpr char kPartEnd[] = "\r\n--Boundary_";

/// The member, when it is there with that type.
const JsonValue* Member(const JsonValue& object, const char* key, JsonType type)
{
    if (object.GetType() != JsonType::kMap)
        return nullptr;
    const auto& members = object.GetMap();
    const auto found = members.find(key);
    return found != members.end() && found->second.GetType() == type ? &found->second : nullptr;
}

/// The object at the end of the path, each step an object.
const JsonValue* Follow(const JsonValue& root, std::initializer_list<const char*> path)
{
    const JsonValue* at = &root;
    for (const char* step : path) {
        at = Member(*at, step, JsonType::kMap);
        if (!at)
            return nullptr;
    }
    return at;
}

std::string PredictUrl(const AssistantServiceSettings& settings, bool local)
{
    if (local)
        return "http://127.0.0.1:" + std::to_string(settings.localPort) + "/v2/process";
    return settings.predictUrl;
}

std::string ErrorReply(const char* content, const char* error)
{
    return std::string("{\"status\":\"support\",\"content\":\"") + content + "\",\"success\":false,\"error\":\"" + error
           + "\"}";
}

} // namespace

std::shared_ptr<fenlab::network::HttpRequest>
CreativeAssistantUtils::NewServiceRequest(const std::string& token, const std::string& boundary,
                                          std::map<std::string, std::string>& headers) const
{
    const auto request = fenlab::network::HttpRequest::Create();
    const AssistantServiceSettings& settings = m_session.GetSettings();
    request->SetUrl(PredictUrl(settings, IsLocalSetup()));
    request->SetMethod("POST");
    const std::string authorization = "Bearer " + token;
    const std::string contentType = "multipart/form-data; boundary=" + boundary;
    headers = {
        {"Accept", "*/*"},
        {"Authorization", authorization},
        {"Cache-Control", "no-cache"},
        {"Connection", "keep-alive"},
        {"Prefer", "respond-sync, wait=100"},
        {"x-api-key", settings.apiKey},
        {"Content-Type", contentType},
    };
    request->AddHeader("Accept", "*/*");
    request->AddHeader("Authorization", authorization);
    request->AddHeader("Cache-Control", "no-cache");
    request->AddHeader("Connection", "keep-alive");
    request->AddHeader("Prefer", "respond-sync, wait=100");
    request->AddHeader("x-api-key", settings.apiKey);
    if (!m_session.GetSessionId().empty()) {
        request->AddHeader("x-session-id", m_session.GetSessionId());
        headers.emplace("x-session-id", m_session.GetSessionId());
    }
    request->AddHeader("Content-Type", contentType);
    return request;
}

std::string CreativeAssistantUtils::ProcessResponseText(const std::string& text, bool showCopyButton)
{
    return "{\"status\":\"support\",\"content\":\"" + AssistantText::EscapeJsonString(text)
           + "\",\"show_copy_button\":\"" + (showCopyButton ? "true" : "false") + "\"}";
}

std::string CreativeAssistantUtils::ProcessPrompt(const std::string& promptInput, const std::string& promptSource)
{
    StartDocumentExport();
    const std::string prompt = AssistantText::ParsePromptInput(promptInput, m_uploadedFiles);
    LogPromptInitiated(promptInput, promptSource);

    GetBearerToken(m_userAuthToken);
    if (m_assetId.empty())
        m_assetId = AssistantSession::GetUserGuid();
    if (m_session.ShouldRefreshSession())
        (void)m_session.RefreshSession();
    if (!m_session.IsSessionValid() && m_session.CreateSession().empty())
        return "{\"error\": \"Failed to create Oraku session\", \"type\": \"session_creation_failed\"}";

    try {
        PredictionRequest::Inputs inputs{
            .engineId = m_session.GetSettings().engineId,
            .query = prompt,
            .attachedFiles = m_uploadedFiles,
            .documentContent = GetDocumentContent(),
            .documentContext = WaitForDocumentExport(),
            .conversationId = m_conversationId,
            .assetId = m_assetId,
            .userAuthToken = m_userAuthToken,
            .conversationsUri = m_conversationsUri,
        };
        if (inputs.documentContext.size() > PredictionRequest::kLongestContext)
            inputs.documentContext.clear();
        const std::string json = PredictionRequest::BuildJson(inputs);

        std::map<std::string, std::string> headers;
        const auto request = NewServiceRequest(m_userAuthToken, AssistantSession::kBoundary, headers);
        request->SetBody(PredictionRequest::MultipartBody(json));

        DumpRequestAsCurl(m_log, "POST", request->GetUrl(), headers, request->GetBody(), json, m_userAuthToken);

        try {
            const int code = request->Perform();
            const auto response = request->GetResponse();
            if (code == 200 && response) {
                const std::string body = response->GetBody();
                m_log.WriteLogLine(body);
                return ParseServiceResponse(body, true);
            }
        } catch (const std::exception&) {
            // As an answer that did not come.
        }
        return ProcessResponseText(kUnknownError, false);
    } catch (const std::exception&) {
        return ErrorReply("I encountered an error while processing your request. Please try again.",
                          "Exception in PromptEntered");
    } catch (...) {
        return ErrorReply(kUnknownError, "Unknown error in PromptEntered");
    }
}

std::string CreativeAssistantUtils::ParseServiceResponse(const std::string& body, bool showCopyButton)
{
    m_log.WriteLogLine(AssistantText::ExtractMultipartJson(body));

    const bool local = IsLocalSetup();
    const size_t header = body.find(local ? kLocalPart : kServicePart);
    if (header == std::string::npos)
        throw std::runtime_error("Invalid multipart response format");
    const size_t blank = body.find("\r\n\r\n", header);
    if (blank == std::string::npos)
        throw std::runtime_error("Invalid multipart response format");
    const size_t start = blank + 4;
    const size_t end = body.find(kPartEnd, start);
    std::istringstream stream(body.substr(start, end == std::string::npos ? std::string::npos : end - start));
    JsonValue root;
    std::string error;
    if (!fenlab::serialize::JsonDecode(root, stream, error, 500, 0, false) || root.GetType() != JsonType::kMap)
        return {};

    const JsonValue* reply = local ? Follow(root, {"oraku:outputs", "output", "data", "service_response"})
                                   : Follow(root, {"data", "service_response"});
    std::string text = kUnknownError;
    std::string conversationId;
    std::optional<ToolRequest> tool;
    if (reply) {
        const JsonValue* responseText = Member(*reply, "response_text", JsonType::kString);
        text = responseText ? responseText->GetString() : kUnknownError;
        if (const JsonValue* id = Member(*reply, "conversation_id", JsonType::kString))
            conversationId = id->GetString();
        if (const JsonValue* id = Member(*reply, "query_id", JsonType::kString))
            m_queryId = id->GetString();
        if (reply->GetMap().contains("chs_genai_conversations_uri")) {
            const JsonValue* uri = Member(*reply, "chs_genai_conversations_uri", JsonType::kString);
            m_conversationsUri = uri ? uri->GetString() : std::string();
        }
        if (const JsonValue* execution = Member(*reply, "tool_execution", JsonType::kMap)) {
            tool.emplace();
            if (const JsonValue* id = Member(*execution, "tool_call_id", JsonType::kString))
                m_toolCallId = id->GetString();
            // Read in order, up to the first member that is missing or of another type.
            const JsonValue* args = Member(*execution, "args", JsonType::kMap);
            const JsonValue* script = args ? Member(*args, "script", JsonType::kString) : nullptr;
            if (script) {
                tool->script = script->GetString();
                tool->hasCppParameter = args->GetMap().contains("cppParameter");
                if (const JsonValue* parameter = Member(*args, "cppParameter", JsonType::kMap)) {
                    if (const JsonValue* flag = Member(*parameter, "updateInPlace", JsonType::kBool))
                        tool->updateInPlace = flag->GetBool();
                    if (const JsonValue* flag = Member(*parameter, "exportPdf", JsonType::kBool))
                        tool->exportPdf = flag->GetBool();
                    if (const JsonValue* mapping = Member(*parameter, "mapping", JsonType::kMap))
                        tool->mapping = fenlab::serialize::JsonEncode(*mapping);
                }
                if (const JsonValue* approval = Member(*args, "needsApproval", JsonType::kBool))
                    tool->needsApproval = approval->GetBool();
            }
        }
    }

    if (m_conversationId.empty() && !conversationId.empty()) {
        m_conversationId = conversationId;
        m_log.OpenConversationLog(m_conversationId);
    }

    if (tool && !tool->script.empty()) {
        if (tool->hasCppParameter && tool->script == "doDataMerge")
            return ExecuteDataMerge(tool->updateInPlace, tool->exportPdf, tool->mapping) + "}";
        return ProcessToolExecution(tool->script, tool->needsApproval);
    }
    if (!text.empty())
        return ProcessResponseText(text, showCopyButton);
    return {};
}
