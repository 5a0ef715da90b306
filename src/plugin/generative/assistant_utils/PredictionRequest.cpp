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
    json += "{\n";
    json += "\"oraku:name\": \"Ty Reasoner v2\",\n";
    json += "\"oraku:invocation_mode\": \"synchronous\",\n";
    json += "\"oraku:invocation_batch\": false,\n";
    json += "\"oraku:in_response\": false,\n";
    json += "\"oraku:engines\": [\n";
    json += "{\n";
    json += "\"oraku:execution_info\": {\n";
    AppendString(json, "oraku:engine", inputs.engineId, "\n");
    json += "},\n";
    json += "\"oraku:inputs\": {\n";
    json += "\"query_request\": {\n";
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
    json += "}";
    return json;
}

std::string MultipartBody(const std::string& json)
{
    const std::string_view boundary = AssistantSession::kBoundary;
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

} // namespace PredictionRequest
