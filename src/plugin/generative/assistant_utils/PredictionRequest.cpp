#include "plugin/generative/assistant_utils/PredictionRequest.h"

#include "plugin/generative/assistant_utils/AssistantSession.h"
#include "plugin/generative/assistant_utils/AssistantText.h"

#include <string_view>

namespace PredictionRequest {

namespace {

/// Appends `"KEY": "VALUE"` with the value escaped, and what follows it.
void AppendString(std::string& json, std::string_view key, std::string_view value, std::string_view after = ",\n")
{
    json += '"';
    json += key;
    json += "\": \"";
    json += AssistantText::EscapeJsonString(value);
    json += '"';
    json += after;
}

/// The request's opening lines, up to and with `"query_request": {`.
void AppendHead(std::string& json, std::string_view engineId)
{
    json += "{\n";
    json += "\"oraku:name\": \"Ty Reasoner v2\",\n";
    json += "\"oraku:invocation_mode\": \"synchronous\",\n";
    json += "\"oraku:invocation_batch\": false,\n";
    json += "\"oraku:in_response\": false,\n";
    json += "\"oraku:engines\": [\n";
    json += "{\n";
    json += "\"oraku:execution_info\": {\n";
    AppendString(json, "oraku:engine", engineId, "\n");
    json += "},\n";
    json += "\"oraku:inputs\": {\n";
    json += "\"query_request\": {\n";
}

/// From the line that closes "oraku:inputs" to the one that closes "oraku:engines".
void AppendTail(std::string& json)
{
    json += "},\n";
    json += "\"oraku:params\": {\n";
    json += "\"app_id\": \"tessary\",\n";
    json += "\"health\": false\n";
    json += "},\n";
    json += "\"oraku:outputs\": {\n";
    json += "\"output\": {\n";
    json += "\"dc:format\": \"application/json\",\n";
    json += "\"oraku:multipart_field_name\": \"output\"\n";
    json += "},\n";
    json += "\"metadata\": {\n";
    json += "\"dc:format\": \"application/json\",\n";
    json += "\"oraku:multipart_field_name\": \"metadata\"\n";
    json += "}\n";
    json += "}\n";
    json += "}\n";
    json += "]\n";
}

} // namespace

std::string AttachedFilesArray(const std::vector<std::string>& files)
{
    std::string array = "[";
    for (size_t i = 0; i < files.size(); ++i) {
        if (i > 0)
            array += ", ";
        array += '"';
        array += AssistantText::EscapeJsonString(files[i]);
        array += '"';
    }
    array += ']';
    return array;
}

std::string BuildJson(const Inputs& inputs)
{
    std::string json;
    // The context dominates; the rest of the request is small.
    json.reserve(inputs.documentContext.size() + inputs.documentContent.size() + inputs.query.size() + 4096);
    AppendHead(json, inputs.engineId);
    AppendString(json, "query", inputs.query);
    json += "\"attached_files\": " + AttachedFilesArray(inputs.attachedFiles) + ",\n";
    AppendString(json, "document_content", inputs.documentContent);
    AppendString(json, "document_context", inputs.documentContext);
    json += "\"conversation_id\":\"" + AssistantText::EscapeJsonString(inputs.conversationId) + "\",\n";
    AppendString(json, "asset_id", inputs.assetId);
    AppendString(json, "user_auth_token", inputs.userAuthToken);
    if (!inputs.conversationsUri.empty())
        AppendString(json, "chs_genai_conversations_uri", inputs.conversationsUri);
    json += "\"query_id\": \"\"\n";
    json += "}\n";
    AppendTail(json);
    json += "}";
    return json;
}

std::string BuildToolResponseJson(const ToolResponse& response)
{
    std::string json;
    json.reserve(response.executionResult.size() + response.error.size() + 2048);
    AppendHead(json, response.engineId);
    json += "\"conversation_id\": \"" + AssistantText::EscapeJsonString(response.conversationId) + "\",\n";
    AppendString(json, "query_id", response.queryId);
    json += "\"tool_response\": {\n";
    json += "\"tool_name\": \"generate_script\",\n";
    json += "\"response_data\": {\n";
    json += response.success ? "\"success\": true,\n" : "\"success\": false,\n";
    AppendString(json, "execution_result", response.executionResult);
    AppendString(json, "error", response.error);
    json += "\"execution_time_ms\": 1500\n";
    json += "},\n";
    AppendString(json, "tool_call_id", response.toolCallId, "\n");
    json += "},\n";
    AppendString(json, "asset_id", response.assetId);
    AppendString(json, "user_auth_token", response.userAuthToken);
    if (!response.conversationsUri.empty())
        AppendString(json, "chs_genai_conversations_uri", response.conversationsUri);
    json += "\"app_type\": \"tessary\"\n";
    json += "}\n";
    AppendTail(json);
    json += "}\n";
    return json;
}

std::string ToolResponseBoundary(int64_t secondsSinceEpoch)
{
    return "----formdata-boundary-" + std::to_string(secondsSinceEpoch);
}

std::string MultipartBody(const std::string& json, std::string_view boundary)
{
    std::string body;
    body.reserve(json.size() + 2 * boundary.size() + 96);
    body += "--";
    body += boundary;
    body += "\r\nContent-Disposition: form-data; name=\"contentAnalyzerRequests\"\r\n\r\n";
    body += json;
    body += "\r\n--";
    body += boundary;
    body += "--\r\n";
    return body;
}

std::string MultipartBody(const std::string& json)
{
    return MultipartBody(json, AssistantSession::kBoundary);
}

} // namespace PredictionRequest
