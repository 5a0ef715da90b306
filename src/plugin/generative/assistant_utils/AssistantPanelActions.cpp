// What the assistant's panel asks of the assistant besides prompts: approving or rejecting a generated script, running
// a tool that the panel names, and trying the assistant on its sample document.
#include "hostlib/extensions/IZekHomeScreenUtils.h"
#include "hostlib/object_model/Utils.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"

#include <sstream>

namespace {

using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;

constexpr char kNoPendingScript[] = "Error: No pending script found to execute.";
constexpr char kScriptRejected[] =
    "The user has rejected the script generated and doesn't want to execute the destructive operation.";
constexpr char kSampleDocument[] = "SampleAiAssistantFile";

std::string ToolFailure(const std::string& error)
{
    JsonValue reply;
    reply["success"] = false;
    reply["result"] = "";
    reply["error"] = error;
    reply["execution_time_ms"] = 0;
    return fenlab::serialize::JsonEncode(reply);
}

} // namespace

std::string CreativeAssistantUtils::ApproveScript()
{
    if (m_pendingScript.empty())
        return ProcessResponseText(kNoPendingScript, false);
    // Emptied before the run, so that a second approval never runs it again and a follow-up script that the run asks
    // approval for is kept.
    const std::string script = std::move(m_pendingScript);
    m_pendingScript.clear();
    return ProcessToolExecution(script, false);
}

std::string CreativeAssistantUtils::RejectScript()
{
    m_pendingScript.clear();
    return ProcessPrompt(kScriptRejected, "user");
}

std::string CreativeAssistantUtils::ExecuteToolCall(const std::string& toolCall)
{
    JsonValue root;
    std::string error;
    std::istringstream stream(toolCall);
    if (!fenlab::serialize::JsonDecode(root, stream, error, 500, 0, false) || root.GetType() != JsonType::kMap)
        return ToolFailure("Failed to parse tool call JSON");
    const auto& members = root.GetMap();
    const auto name = members.find("tool_name");
    const auto script = members.find("script");
    if (name == members.end() || name->second.GetType() != JsonType::kString || script == members.end()
        || script->second.GetType() != JsonType::kString)
        return ToolFailure("Missing or invalid args");
    const std::string& tool = name->second.GetString();
    if (tool != "generate_script" && tool != "doDataMerge")
        return ToolFailure("Unknown tool_name: " + tool);
    // The script and data-merge tools run through the tools' own handling; without it a tool call does not run.
    return ToolFailure("Tool not available: " + tool);
}

void CreativeAssistantUtils::TryAssistant()
{
    if (const Utils<IZekHomeScreenUtils> home; home)
        home->Open(IZekHomeScreenUtils::kDescription, kSampleDocument);
}
